#pragma once

#include <juce_graphics/juce_graphics.h>

// What the X server shows in an area of the screen, read back from the root window: every window drawn
// there, including a plugin's embedded view.
struct ScreenCapture
{
    // An empty image when the display cannot be read.
    static juce::Image capture(juce::Rectangle<int> screenArea);
    // Writes the image as PNG at exactly the file's path; false, after telling why on the error output, when
    // it cannot.
    static bool savePng(juce::Image const& image, juce::File const& file);
};
