/*
 * Sends synthetic key presses through XTest on the display that XTestDisplay holds. Both methods
 * do nothing when there is no display. tap presses and releases one key. type turns each character
 * into a key symbol and holds Shift when the key's unshifted symbol is a different one.
 */
#include "KeyEvents.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void KeyEvents::tap(unsigned long keySymbol)
{
    if (display.get() == nullptr)
        return;
    auto const code = XKeysymToKeycode(display.get(), keySymbol);
    XTestFakeKeyEvent(display.get(), code, True, CurrentTime);
    XTestFakeKeyEvent(display.get(), code, False, CurrentTime);
    // Xlib buffers requests, so the flush sends the events now rather than at some later call.
    XFlush(display.get());
}

// The Latin-1 key symbols equal their characters. A character that its key gives only shifted (a capital,
// "~") is typed with Shift held.
void KeyEvents::type(juce::String const& text)
{
    if (display.get() == nullptr)
        return;
    auto const shift = XKeysymToKeycode(display.get(), XK_Shift_L);
    for (auto const character : text)
    {
        auto const symbol = static_cast<KeySym>(character);
        auto const code = XKeysymToKeycode(display.get(), symbol);
        // Group 0, level 0 is the key's unshifted symbol. For 'A', the keycode is the A key, whose
        // level-0 symbol is XK_a, not XK_A, so Shift is held.
        auto const shifted = XkbKeycodeToKeysym(display.get(), code, 0, 0) != symbol;
        if (shifted)
            XTestFakeKeyEvent(display.get(), shift, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), code, True, CurrentTime);
        XTestFakeKeyEvent(display.get(), code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display.get(), shift, False, CurrentTime);
        // Flushes after each character, so the events reach the server in typing order as they are
        // produced.
        XFlush(display.get());
    }
}
