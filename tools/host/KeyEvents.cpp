#include "KeyEvents.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}
} // namespace

KeyEvents::KeyEvents()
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

KeyEvents::~KeyEvents()
{
    if (display != nullptr)
        XCloseDisplay(asDisplay(display));
}

void KeyEvents::tap(unsigned long keySymbol)
{
    if (display == nullptr)
        return;
    auto const code = XKeysymToKeycode(asDisplay(display), keySymbol);
    XTestFakeKeyEvent(asDisplay(display), code, True, CurrentTime);
    XTestFakeKeyEvent(asDisplay(display), code, False, CurrentTime);
    XFlush(asDisplay(display));
}

// The Latin-1 key symbols equal their characters.
void KeyEvents::type(juce::String const& text)
{
    for (auto const character : text)
        tap(static_cast<unsigned long>(character));
}
