/*
 * Left-edge placement with a width; the right edge is x plus width, and open if either is open.
 */
#pragma once

#include "ui/base/PositionWidth.h"

// x is the left edge.
class TopLeftWidth : public PositionWidth
{
public:
    using PositionWidth::PositionWidth;

protected:
    int leftEdge() const override { return x; }
    int rightEdge() const override { return guardedSum(x, width); }
};
