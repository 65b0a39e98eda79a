/*
 * Sends synthetic pointer motion and button events through the XTest connection and reads the
 * pointer back; each call does nothing, or returns the origin, when that connection is empty.
 */
#include "PointerEvents.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

void PointerEvents::moveTo(juce::Point<int> screenPosition)
{
    if (display.get() == nullptr)
        return;
    XTestFakeMotionEvent(display.get(), -1, screenPosition.x, screenPosition.y, CurrentTime);
    // Flushing hands the event to the server now rather than leaving it in the client's output
    // buffer.
    XFlush(display.get());
}

void PointerEvents::press(int button)
{
    if (display.get() == nullptr)
        return;
    XTestFakeButtonEvent(display.get(), static_cast<unsigned>(button), True, CurrentTime);
    XFlush(display.get());
}

void PointerEvents::release(int button)
{
    if (display.get() == nullptr)
        return;
    XTestFakeButtonEvent(display.get(), static_cast<unsigned>(button), False, CurrentTime);
    XFlush(display.get());
}

void PointerEvents::click(juce::Point<int> screenPosition, int button)
{
    // Moving first lets the press and release land on whatever window is under the new position.
    moveTo(screenPosition);
    press(button);
    release(button);
}

juce::Point<int> PointerEvents::getPosition() const
{
    if (display.get() == nullptr)
        return {};
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display.get(), DefaultRootWindow(display.get()), &root, &child, &rootX, &rootY,
                  &windowX, &windowY, &mask);
    return {rootX, rootY};
}

juce::Point<int> PointerEvents::toScreen(juce::Rectangle<int> editorOnScreen, juce::Point<int> editorPosition,
                                         int zoomPercent)
{
    // The position is scaled before the division, so the result truncates: origin (100, 50),
    // position (15, 20) at 150 % gives (122, 80), since 15·150/100 is 22.
    return editorOnScreen.getPosition() + editorPosition * zoomPercent / 100;
}
