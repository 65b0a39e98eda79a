#pragma once

#include "ui/support/ScriptedMousePointer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Synthesises drags and wheel turns over one component, keeping the scripted pointer where the
// events say it is, and hands each event to the listeners in the order given (as JUCE does: the component
// itself first, then its mouse listeners). Events are stamped after the real clock, so re-anchorings never
// make them look stale.
class DragGestures
{
public:
    DragGestures(juce::Component& componentToDrive, std::vector<juce::MouseListener*> listenersToCall,
                 ScriptedMousePointer& pointerToMove)
        : component(componentToDrive), listeners(std::move(listenersToCall)), pointer(pointerToMove)
    {
    }

    void enter(juce::Point<float> local)
    {
        pointer.position = toScreen(local);
        send(&juce::MouseListener::mouseEnter, event(local, {}));
    }

    void press(juce::Point<float> local, juce::ModifierKeys keys = {})
    {
        pressPosition = local;
        pointer.position = toScreen(local);
        pointer.modifiers = keys.withFlags(juce::ModifierKeys::leftButtonModifier);
        send(&juce::MouseListener::mouseDown, event(local, pointer.modifiers));
    }

    // Moves the pointer from where it is now, as a hand would; re-anchorings may have moved it.
    void dragBy(int dx, int dy, juce::ModifierKeys keys = {})
    {
        pointer.modifiers = keys.withFlags(buttons);
        pointer.position += juce::Point<float>(float(dx), float(dy));
        send(&juce::MouseListener::mouseDrag, event(toLocal(pointer.position), pointer.modifiers));
    }

    void release()
    {
        const auto local = toLocal(pointer.position);
        pointer.modifiers = pointer.modifiers.withoutMouseButtons();
        send(&juce::MouseListener::mouseUp, event(local, pointer.modifiers));
    }

    void doubleClick(juce::Point<float> local, juce::ModifierKeys keys = {})
    {
        send(&juce::MouseListener::mouseDoubleClick, event(local, keys, 2));
    }

    void wheel(float deltaY, juce::ModifierKeys keys = {}, bool reversed = false)
    {
        juce::MouseWheelDetails details{};
        details.deltaY = deltaY;
        details.isReversed = reversed;
        const auto wheelEvent = event(toLocal(pointer.position), keys);
        for (auto* listener : listeners)
            listener->mouseWheelMove(wheelEvent, details);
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
    void send(void (juce::MouseListener::*callback)(const juce::MouseEvent&), const juce::MouseEvent& e)
    {
        for (auto* listener : listeners)
            (listener->*callback)(e);
    }

    juce::MouseEvent event(juce::Point<float> local, juce::ModifierKeys keys, int clicks = 1)
    {
        time += juce::RelativeTime::milliseconds(10);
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
    std::vector<juce::MouseListener*> listeners;
    ScriptedMousePointer& pointer;
    juce::Point<float> pressPosition;
    juce::Time time = juce::Time::getCurrentTime() + juce::RelativeTime::hours(1);
};
