/*
 * Sends each pointer query and move to JUCE's desktop and its main mouse source, and keeps one
 * process-wide slot for a replacement pointer. get() returns the installed pointer when one is
 * set, else a static default. ScopedUse puts a pointer into that slot and restores whichever
 * pointer was there before when it ends, so nested scopes unwind in reverse order.
 */
#include "ui/controls/MousePointer.h"

namespace
{
juce::MouseInputSource mainSource()
{
    return juce::Desktop::getInstance().getMainMouseSource();
}
} // namespace

juce::ModifierKeys MousePointer::getModifiersRealtime() const
{
    return juce::ModifierKeys::getCurrentModifiersRealtime();
}

juce::Point<float> MousePointer::getPosition() const
{
    return mainSource().getScreenPosition();
}

void MousePointer::setPosition(juce::Point<float> screenPosition)
{
    mainSource().setScreenPosition(screenPosition);
}

void MousePointer::hideCursor()
{
    mainSource().hideCursor();
}

void MousePointer::showCursor()
{
    mainSource().showMouseCursor(juce::MouseCursor::NormalCursor);
}

juce::Rectangle<int> MousePointer::getDisplayAreaAt(juce::Point<int> screenPoint) const
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForPoint(screenPoint);
    // When no display is returned, an empty rectangle stands for the area.
    return display != nullptr ? display->totalArea : juce::Rectangle<int>();
}

MousePointer& MousePointer::get()
{
    static MousePointer juceDesktop;
    auto* pointer = installed();
    return pointer != nullptr ? *pointer : juceDesktop;
}

MousePointer*& MousePointer::installed()
{
    static MousePointer* pointer = nullptr;
    return pointer;
}

// std::exchange stores the new pointer and keeps the old one in a single step.
MousePointer::ScopedUse::ScopedUse(MousePointer& pointer) : previous(std::exchange(installed(), &pointer)) {}

MousePointer::ScopedUse::~ScopedUse()
{
    installed() = previous;
}
