/*
 * Places by x as the left edge, y and a height, keeping the width the component already has.
 */
#include "ui/base/PositionHeight.h"

#include "ui/base/Bounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

void PositionHeight::place(juce::Component& component) const
{
    toBounds(component.getWidth()).place(component);
}

Bounds PositionHeight::toBounds(int width) const
{
    return {x, y, width, height};
}
