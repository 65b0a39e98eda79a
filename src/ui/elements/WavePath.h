#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>
#include <vector>

class WaveElement;

// The picture of one wave cycle: its samples as one polyline across an area, a sample of 1 at the
// area's top and -1 at its bottom.
class WavePath
{
public:
    // Sample i of n lies at x = area x + area width * i / n. The polyline leaves out the samples that lie
    // within a hundredth of a pixel of the line through the kept ones around them: a small picture of
    // thousands of samples looks the same and strokes a hundred times faster.
    static juce::Path fromSamples(std::span<const float> samples, juce::Rectangle<float> area);

    // Redraws the element's path from one cycle of samples and repaints it: across its size less
    // "BASE_BORDER" (2 when unset) on every side and less "BORDERS". No samples leave the path empty.
    static void show(WaveElement& element, std::span<const float> samples);
    static juce::Rectangle<float> areaOf(WaveElement const& element);

private:
    static constexpr float tolerance = 0.01f;

    WavePath(std::span<const float> samples, juce::Rectangle<float> area);

    juce::Point<float> pointAt(int index) const;
    // Marks the samples between `first` and `last` that the picture needs.
    void keepNeeded(int first, int last);
    juce::Path toPath() const;

    std::span<const float> samples;
    juce::Rectangle<float> area;
    std::vector<bool> kept;
};
