#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <map>
#include <vector>

struct WavePoint;

// The wave editor's record of a selection of points. Kept next to the points in a wave's snapshot,
// so the edit log restores it with them; never stored in documents.
struct WaveSelectionData
{
    // Bounding box of the selected points when the selection was made (time, value, width, height).
    juce::Rectangle<float> bounds;
    // The box's current corners: top-left, top-right, bottom-right, bottom-left, as (time, value).
    std::array<juce::Point<float>, 4> corners;
    // Each point of the wave at selection time with its number (its index in the wave's list).
    std::map<WavePoint const*, int> pointIndex;
    // The selected points in the wave's order, with their positions and factors at selection time.
    std::vector<WavePoint const*> points;
    std::vector<juce::Point<float>> positions;
    std::vector<int> factors;
};
