#pragma once

#include "XTestDisplay.h"

#include <juce_core/juce_core.h>

// Real key events through the X server's test extension (XTest): they reach the window that has the
// keyboard focus, as the user's typing would.
class KeyEvents
{
public:
    bool isAvailable() const { return display.get() != nullptr; }

    // Presses and releases the key of an X key symbol (XK_Return, XK_Down, ...).
    void tap(unsigned long keySymbol);
    // Types printable ASCII text, holding Shift for the characters that need it.
    void type(juce::String const& text);

private:
    XTestDisplay display;
};
