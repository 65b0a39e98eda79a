#include "PointerEvents.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}
} // namespace

PointerEvents::PointerEvents()
{
    auto* opened = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (opened != nullptr && XTestQueryExtension(opened, &eventBase, &errorBase, &major, &minor) == False)
    {
        XCloseDisplay(opened);
        opened = nullptr;
    }
    display = opened;
}

PointerEvents::~PointerEvents()
{
    if (display != nullptr)
        XCloseDisplay(asDisplay(display));
}

void PointerEvents::moveTo(juce::Point<int> screenPosition)
{
    if (display == nullptr)
        return;
    XTestFakeMotionEvent(asDisplay(display), -1, screenPosition.x, screenPosition.y, CurrentTime);
    XFlush(asDisplay(display));
}

void PointerEvents::press(int button)
{
    if (display == nullptr)
        return;
    XTestFakeButtonEvent(asDisplay(display), static_cast<unsigned>(button), True, CurrentTime);
    XFlush(asDisplay(display));
}

void PointerEvents::release(int button)
{
    if (display == nullptr)
        return;
    XTestFakeButtonEvent(asDisplay(display), static_cast<unsigned>(button), False, CurrentTime);
    XFlush(asDisplay(display));
}

void PointerEvents::click(juce::Point<int> screenPosition, int button)
{
    moveTo(screenPosition);
    press(button);
    release(button);
}

juce::Point<int> PointerEvents::getPosition() const
{
    if (display == nullptr)
        return {};
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned mask = 0;
    XQueryPointer(asDisplay(display), DefaultRootWindow(asDisplay(display)), &root, &child, &rootX, &rootY,
                  &windowX, &windowY, &mask);
    return {rootX, rootY};
}

juce::Point<int> PointerEvents::toScreen(juce::Rectangle<int> editorOnScreen, juce::Point<int> editorPosition,
                                         int zoomPercent)
{
    return editorOnScreen.getPosition() + editorPosition * zoomPercent / 100;
}
