/*
 * Converts a width placement using the subclass's edges. The conversions to a point alone drop the
 * width.
 */
#include "ui/base/PositionWidth.h"

#include "ui/base/Bounds.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopLeftWidth.h"
#include "ui/base/TopRight.h"
#include "ui/base/TopRightWidth.h"

#include <juce_gui_basics/juce_gui_basics.h>

void PositionWidth::place(juce::Component& component) const
{
    // Passing the current height keeps it unchanged.
    toBounds(component.getHeight()).place(component);
}

TopLeft PositionWidth::toTopLeft() const
{
    return {leftEdge(), y};
}

TopRight PositionWidth::toTopRight() const
{
    return {rightEdge(), y};
}

TopLeftWidth PositionWidth::toTopLeftWidth() const
{
    return {leftEdge(), y, width};
}

TopRightWidth PositionWidth::toTopRightWidth() const
{
    return {rightEdge(), y, width};
}

Bounds PositionWidth::toBounds(int height) const
{
    // For a TopRightWidth at x 300 with width 80, the left edge is 220, so the Bounds starts at
    // 220.
    return {leftEdge(), y, width, height};
}
