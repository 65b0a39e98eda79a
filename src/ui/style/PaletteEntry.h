#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The colour a style gives one slot of an indexed SVG colour space.
struct PaletteEntry
{
    int index = 0;
    juce::Colour colour;

    bool operator==(PaletteEntry const&) const = default;
};

using Palette = std::vector<PaletteEntry>;
