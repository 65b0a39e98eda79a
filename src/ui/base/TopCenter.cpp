/*
 * Centres the component on x and puts its top at y. An unset x keeps its current centre, and an
 * unset y keeps its current top.
 */
#include "ui/base/TopCenter.h"

#include <juce_gui_basics/juce_gui_basics.h>

void TopCenter::place(juce::Component& component) const
{
    auto const current = component.getBounds();
    component.setCentrePosition(isSet(x) ? x : current.getX() + current.getWidth() / 2,
                                (isSet(y) ? y : current.getY()) + current.getHeight() / 2);
}
