#pragma once

#include "ui/base/Position.h"

// x is the left edge.
class TopLeft : public Position
{
public:
    using Position::Position;

protected:
    int leftEdge(int) const override { return x; }
    int rightEdge(int width) const override { return guardedSum(x, width); }
};
