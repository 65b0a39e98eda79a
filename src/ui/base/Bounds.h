/*
 * Declares the four-field placement. Any field may be unset, and place() fills each unset one from
 * the component.
 */
#pragma once

#include "ui/base/Placement.h"

#include <juce_graphics/juce_graphics.h>

// A full rectangle; each open field keeps the component's current value.
class Bounds : public Placement
{
public:
    Bounds(int xPosition, int yPosition, int placedWidth, int placedHeight)
        : x(xPosition), y(yPosition), width(placedWidth), height(placedHeight)
    {
    }

    // Takes all four values of the rectangle, so no field stays open.
    explicit Bounds(juce::Rectangle<int> area)
        : Bounds(area.getX(), area.getY(), area.getWidth(), area.getHeight())
    {
    }

    void place(juce::Component& component) const override;

    // Two Bounds are equal only when all four fields match.
    bool operator==(Bounds const&) const = default;

    int x;
    int y;
    int width;
    int height;
};
