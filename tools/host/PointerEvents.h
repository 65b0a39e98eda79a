#pragma once

#include "XTestDisplay.h"

#include <juce_graphics/juce_graphics.h>

// Real pointer events through the X server's test extension (XTest): they reach whichever window is under
// the pointer, a hosted plugin's embedded view included, as the user's mouse would.
class PointerEvents
{
public:
    // Whether the display and its test extension are there.
    bool isAvailable() const { return display.get() != nullptr; }

    void moveTo(juce::Point<int> screenPosition);
    void press(int button = 1);
    void release(int button = 1);
    void click(juce::Point<int> screenPosition, int button = 1);
    // Where the X server has the pointer now.
    juce::Point<int> getPosition() const;

    // The screen point of an unscaled editor position: the editor's origin plus the position times the zoom.
    static juce::Point<int> toScreen(juce::Rectangle<int> editorOnScreen, juce::Point<int> editorPosition,
                                     int zoomPercent);

private:
    XTestDisplay display;
};
