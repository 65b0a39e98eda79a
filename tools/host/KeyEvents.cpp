#include "KeyEvents.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

void KeyEvents::tap(unsigned long keySymbol)
{
    if (display.get() == nullptr)
        return;
    auto const code = XKeysymToKeycode(display.get(), keySymbol);
    XTestFakeKeyEvent(display.get(), code, True, CurrentTime);
    XTestFakeKeyEvent(display.get(), code, False, CurrentTime);
    XFlush(display.get());
}

// The Latin-1 key symbols equal their characters.
void KeyEvents::type(juce::String const& text)
{
    for (auto const character : text)
        tap(static_cast<unsigned long>(character));
}
