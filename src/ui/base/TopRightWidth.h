#pragma once

#include "ui/base/PositionWidth.h"

// x is the right edge: an open width keeps the component's left edge, even when x is set.
class TopRightWidth : public PositionWidth
{
public:
    using PositionWidth::PositionWidth;

protected:
    int leftEdge() const override { return guardedDifference(x, width); }
    int rightEdge() const override { return x; }
};
