#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The editor's zoom levels and the arithmetic around them; the editor applies them to its window.
struct EditorZoom
{
    static constexpr int defaultLevel = 100;

    // 75, 100, 125, 150, 175 and 200 percent, ascending.
    static std::vector<int> const& getLevels();

    // The stored "Scaling" text as a level: its leading decimal number when that is a level, else 100.
    static int fromPreference(juce::String const& stored);

    // The largest level strictly below what the user area leaves room for at the host's scale, never
    // below the smallest level nor above the largest.
    static int largestFitting(juce::Rectangle<int> userArea, float hostScale, juce::Point<int> defaultSize);

    // The editor's size at a level, each side truncated.
    static juce::Point<int> scaledSize(juce::Point<int> defaultSize, int level);
};
