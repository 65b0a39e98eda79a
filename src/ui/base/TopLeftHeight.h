#pragma once

#include "ui/base/PositionHeight.h"

// x is the left edge.
class TopLeftHeight : public PositionHeight
{
public:
    using PositionHeight::PositionHeight;
};
