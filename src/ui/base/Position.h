#pragma once

#include "ui/base/Placement.h"

class Bounds;
class TopLeft;
class TopLeftWidth;
class TopRight;
class TopRightWidth;

// A placement by a point: the component keeps its size. Converts into the other placements given the
// width of what it places.
class Position : public Placement
{
public:
    Position(int xPosition, int yPosition) : x(xPosition), y(yPosition) {}

    void place(juce::Component& component) const override;

    virtual TopLeft toTopLeft(int width) const;
    virtual TopRight toTopRight(int width) const;
    virtual TopLeftWidth toTopLeftWidth(int width) const;
    virtual TopRightWidth toTopRightWidth(int width) const;
    virtual Bounds toBounds(int width, int height) const;

    bool operator==(Position const&) const = default;

    int x;
    int y;

protected:
    // The left and right edges of something of the width placed here.
    virtual int leftEdge(int width) const = 0;
    virtual int rightEdge(int width) const = 0;
};
