#pragma once

#include <juce_graphics/juce_graphics.h>

// How one kind of popup-menu text is set: its font, its insets inside the row and its justification.
struct MenuTextStyle
{
    juce::Font font;
    juce::BorderSize<int> insets; // top, left, bottom, right
    int justification = juce::Justification::centredLeft;
};
