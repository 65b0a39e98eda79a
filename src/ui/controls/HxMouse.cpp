/*
 * Routes pointer hiding, showing and warping through the MousePointer singleton; hiding and
 * showing also set the component's own cursor.
 */
#include "ui/controls/HxMouse.h"

#include "ui/controls/MousePointer.h"

void hidePointer(juce::Component& component)
{
    component.setMouseCursor(juce::MouseCursor::NoCursor);
    MousePointer::get().hideCursor();
}

juce::Point<float> getUnscaledMousePosition()
{
    return MousePointer::get().getPosition();
}

void showMouseCursor(juce::Component& component)
{
    component.setMouseCursor(juce::MouseCursor::NormalCursor);
    MousePointer::get().showCursor();
}

void setUnscaledMousePosition(juce::Point<float> screenPosition)
{
    MousePointer::get().setPosition(screenPosition);
}
