#pragma once

#include "ui/base/Placement.h"

class Bounds;

// A placement by a point and a height: the component keeps its width.
class PositionHeight : public Placement
{
public:
    PositionHeight(int xPosition, int yPosition, int placedHeight)
        : x(xPosition), y(yPosition), height(placedHeight)
    {
    }

    void place(juce::Component& component) const override;

    virtual int getHeight() const { return height; }
    virtual Bounds toBounds(int width) const;

    bool operator==(PositionHeight const&) const = default;

    int x;
    int y;
    int height;
};
