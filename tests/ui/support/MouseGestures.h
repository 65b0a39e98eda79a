/*
 * Drives one listener through press, drag, release, double-click and wheel events built against
 * one component. It moves the scripted pointer in screen coordinates, so code that reads the
 * pointer sees the position the event reports. press stores the position that later events carry
 * as their mouse-down point. dragBy and release work from the pointer's current screen position,
 * not from a stored local point. Each event advances a private clock by 10 ms.
 */
#pragma once

#include "ui/support/ScriptedMousePointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Synthesises the mouse events of a gesture over one component for one listener, keeping the scripted
// pointer where the events say it is. Events are stamped after the real clock, so re-anchorings never
// make them look stale.
class MouseGestures
{
public:
    MouseGestures(juce::Component& componentToDrive, juce::MouseListener& listenerToCall,
                  ScriptedMousePointer& pointerToMove)
        : component(componentToDrive), listener(listenerToCall), pointer(pointerToMove)
    {
    }

    // The left button is always added to the given keys, and the press position is kept for every
    // later event's mouse-down point.
    void press(juce::Point<float> local, juce::ModifierKeys keys = {})
    {
        pressPosition = local;
        pointer.position = toScreen(local);
        pointer.modifiers = keys.withFlags(juce::ModifierKeys::leftButtonModifier);
        listener.mouseDown(event(local, pointer.modifiers));
    }

    // Moves the pointer from where it is now, as a hand would; re-anchorings may have moved it.
    void dragBy(int dx, int dy, juce::ModifierKeys keys = {})
    {
        // The held buttons come from the public field, so a test can drag with another button by
        // setting it before dragBy.
        pointer.modifiers = keys.withFlags(buttons);
        // The offset is applied on screen: a pointer at (300, 200) after dragBy(5, -3) sits at
        // (305, 197), which is then turned back into local coordinates.
        pointer.position += juce::Point<float>(float(dx), float(dy));
        listener.mouseDrag(event(toLocal(pointer.position), pointer.modifiers));
    }

    void release()
    {
        // The release happens where the pointer is now, and only the button flags are dropped from
        // the held modifiers.
        const auto local = toLocal(pointer.position);
        pointer.modifiers = pointer.modifiers.withoutMouseButtons();
        listener.mouseUp(event(local, pointer.modifiers));
    }

    void doubleClick(juce::Point<float> local, juce::ModifierKeys keys = {})
    {
        // Neither the pointer nor the press position is touched, and the event carries a click
        // count of 2.
        listener.mouseDoubleClick(event(local, keys, 2));
    }

    void wheel(float deltaY, juce::ModifierKeys keys = {}, bool reversed = false)
    {
        juce::MouseWheelDetails details{};
        details.deltaY = deltaY;
        details.isReversed = reversed;
        // The wheel event is placed at the pointer's current position and leaves the pointer's
        // modifiers as they are.
        listener.mouseWheelMove(event(toLocal(pointer.position), keys), details);
    }

    juce::Point<float> toScreen(juce::Point<float> local) const
    {
        return component.localPointToGlobal(local);
    }
    juce::Point<float> toLocal(juce::Point<float> screen) const
    {
        return component.getLocalPoint(nullptr, screen);
    }

    int buttons = juce::ModifierKeys::leftButtonModifier;

private:
    juce::MouseEvent event(juce::Point<float> local, juce::ModifierKeys keys, int clicks = 1)
    {
        // The 10 ms step keeps every event strictly later than the one before.
        time += juce::RelativeTime::milliseconds(10);
        // The event and original component are both the driven component, and the mouse-down time
        // given is the event's own time.
        return {juce::Desktop::getInstance().getMainMouseSource(),
                local,
                keys,
                juce::MouseInputSource::defaultPressure,
                juce::MouseInputSource::defaultOrientation,
                juce::MouseInputSource::defaultRotation,
                juce::MouseInputSource::defaultTiltX,
                juce::MouseInputSource::defaultTiltY,
                &component,
                &component,
                time,
                pressPosition,
                time,
                clicks,
                false};
    }

    juce::Component& component;
    juce::MouseListener& listener;
    ScriptedMousePointer& pointer;
    juce::Point<float> pressPosition;
    juce::Time time = juce::Time::getCurrentTime() + juce::RelativeTime::hours(1);
};
