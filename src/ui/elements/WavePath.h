#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

class WaveElement;

// The picture of one wave cycle: its samples as one polyline across an area, a sample of 1 at the
// area's top and -1 at its bottom.
class WavePath
{
public:
    // Starts at sample 0 and has a line to every sample: sample i of n at x = area x + area width * i / n.
    static juce::Path fromSamples(std::span<const float> samples, juce::Rectangle<float> area);

    // Redraws the element's path from one cycle of samples and repaints it: across its size less
    // "BASE_BORDER" (2 when unset) on every side and less "BORDERS". No samples leave the path empty.
    static void show(WaveElement& element, std::span<const float> samples);
    static juce::Rectangle<float> areaOf(WaveElement const& element);
};
