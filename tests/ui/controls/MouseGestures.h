/*
 * Builds juce::MouseEvents by hand and calls the matching mouse callback on the component itself,
 * so tests need no window. Each gesture places its event at the component's centre or five pixels
 * past its bottom-right corner, and click chains enter, press and release. The pointer test is
 * static on MouseStateHandler, so it is shared by all handlers until the destructor clears it.
 */
#pragma once

#include "ui/controls/MouseStateHandler.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Synthesised mouse events for components that are not on the desktop. While it lives, a handler's
// pointer test answers from the event's position, as JUCE's isMouseOver would for a real window.
class MouseGestures
{
public:
    MouseGestures()
    {
        // The third argument is ignored; a position counts as over when it lies within the local
        // bounds.
        MouseStateHandler::setPointerTest([](juce::Component& component, juce::Point<float> position, bool)
                                          { return component.getLocalBounds().toFloat().contains(position); });
    }

    // Clears the static test so it does not outlive this object.
    ~MouseGestures() { MouseStateHandler::setPointerTest({}); }

    static juce::MouseEvent event(juce::Component& component, juce::Point<float> position,
                                  juce::ModifierKeys modifiers = {}, int clicks = 1)
    {
        auto const now = juce::Time::getCurrentTime();
        // The component is both the event component and the originator; position and time also
        // serve as the mouse-down position and time, pressure is the default, orientation,
        // rotation and tilts are zero, and the final false says no drag took place.
        return {juce::Desktop::getInstance().getMainMouseSource(),
                position,
                modifiers,
                juce::MouseInputSource::defaultPressure,
                0.0f,
                0.0f,
                0.0f,
                0.0f,
                &component,
                &component,
                now,
                position,
                now,
                clicks,
                false};
    }

    static juce::Point<float> centre(juce::Component const& component)
    {
        return component.getLocalBounds().getCentre().toFloat();
    }

    static juce::Point<float> outside(juce::Component const& component)
    {
        // Five pixels past the bottom-right corner, so the pointer test answers false for it.
        return {static_cast<float>(component.getWidth() + 5), static_cast<float>(component.getHeight() + 5)};
    }

    static void enter(juce::Component& c) { c.mouseEnter(event(c, centre(c))); }
    static void exit(juce::Component& c) { c.mouseExit(event(c, outside(c))); }
    static void press(juce::Component& c, juce::ModifierKeys mods = left)
    {
        c.mouseDown(event(c, centre(c), mods));
    }
    static void drag(juce::Component& c, juce::Point<float> to, juce::ModifierKeys mods = left)
    {
        c.mouseDrag(event(c, to, mods));
    }
    static void release(juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods = left)
    {
        c.mouseUp(event(c, at, mods));
    }
    // Enter, press and release in the middle.
    static void click(juce::Component& c, juce::ModifierKeys mods = left)
    {
        enter(c);
        press(c, mods);
        // The release is at the centre, so it lands inside the component.
        release(c, centre(c), mods);
    }

    // The default modifiers for press, drag and release: the left button alone.
    static inline juce::ModifierKeys const left{juce::ModifierKeys::leftButtonModifier};
};
