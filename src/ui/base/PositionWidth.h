/*
 * Declares the base for placements by a point and a width. Each subclass says which edge x stands
 * for.
 */
#pragma once

#include "ui/base/Placement.h"

class Bounds;
class TopLeft;
class TopLeftWidth;
class TopRight;
class TopRightWidth;

// A placement by a point and a width: the component keeps its height.
class PositionWidth : public Placement
{
public:
    PositionWidth(int xPosition, int yPosition, int placedWidth)
        : x(xPosition), y(yPosition), width(placedWidth)
    {
    }

    void place(juce::Component& component) const override;

    virtual int getWidth() const { return width; }
    virtual TopLeft toTopLeft() const;
    virtual TopRight toTopRight() const;
    virtual TopLeftWidth toTopLeftWidth() const;
    virtual TopRightWidth toTopRightWidth() const;
    // The given height completes the rectangle; place() passes the component's own height.
    virtual Bounds toBounds(int height) const;

    bool operator==(PositionWidth const&) const = default;

    int x;
    int y;
    int width;

protected:
    // With an open x or an open width an edge may come back unset, and the Bounds then leaves that
    // value as it is.
    virtual int leftEdge() const = 0;
    virtual int rightEdge() const = 0;
};
