#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <optional>

// The colour of an oscilloscope layer; the blend is handed to the graphics context as it stands and is
// absent in every layer colour a style sheet builds.
struct LayerColour
{
    juce::Colour colour;
    std::optional<std::uint64_t> blend;

    bool operator==(LayerColour const&) const = default;
};
