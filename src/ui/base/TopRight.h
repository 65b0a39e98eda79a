/*
 * x 200 with width 50 puts the left edge at 150; an open x or width stays open.
 */
#pragma once

#include "ui/base/Position.h"

// x is the right edge.
class TopRight : public Position
{
public:
    using Position::Position;

protected:
    int leftEdge(int width) const override { return guardedDifference(x, width); }
    int rightEdge(int) const override { return x; }
};
