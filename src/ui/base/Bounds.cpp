/*
 * Sets a component's bounds from a Bounds. Each unset field takes the component's current value.
 */
#include "ui/base/Bounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// An unset x on a component now at x 40 gives 40.
int orCurrent(int value, int current)
{
    return isSet(value) ? value : current;
}
} // namespace

void Bounds::place(juce::Component& component) const
{
    auto const current = component.getBounds();
    component.setBounds(orCurrent(x, current.getX()), orCurrent(y, current.getY()),
                        orCurrent(width, current.getWidth()), orCurrent(height, current.getHeight()));
}
