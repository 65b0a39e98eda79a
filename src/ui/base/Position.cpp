/*
 * Turns a point placement into the other placements by asking the subclass for the left or right
 * edge of a given width.
 */
#include "ui/base/Position.h"

#include "ui/base/Bounds.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopLeftWidth.h"
#include "ui/base/TopRight.h"
#include "ui/base/TopRightWidth.h"

#include <juce_gui_basics/juce_gui_basics.h>

void Position::place(juce::Component& component) const
{
    // Uses the component's current size, so only its position changes.
    toBounds(component.getWidth(), component.getHeight()).place(component);
}

TopLeft Position::toTopLeft(int width) const
{
    return {leftEdge(width), y};
}

TopRight Position::toTopRight(int width) const
{
    // For a TopLeft at x 100 and width 50, this gives a right edge of 150.
    return {rightEdge(width), y};
}

TopLeftWidth Position::toTopLeftWidth(int width) const
{
    return {leftEdge(width), y, width};
}

TopRightWidth Position::toTopRightWidth(int width) const
{
    return {rightEdge(width), y, width};
}

Bounds Position::toBounds(int width, int height) const
{
    // The left edge comes from the subclass, so a TopRight at x 200 with width 50 gives 150.
    return {leftEdge(width), y, width, height};
}
