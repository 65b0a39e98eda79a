#include "ui/elements/WavePath.h"

#include "ui/base/HeldAttribute.h"
#include "ui/elements/WaveElement.h"
#include "ui/style/Attributes.h"

#include <algorithm>
#include <cmath>
#include <utility>

juce::Path WavePath::fromSamples(std::span<const float> samples, juce::Rectangle<float> area)
{
    if (samples.empty())
        return {};
    WavePath wave(samples, area);
    wave.keepNeeded(0, static_cast<int>(samples.size()) - 1);
    return wave.toPath();
}

void WavePath::show(WaveElement& element, std::span<const float> samples)
{
    element.path = fromSamples(samples, areaOf(element));
    element.repaint();
}

juce::Rectangle<float> WavePath::areaOf(WaveElement const& element)
{
    namespace Wave = Attributes::WaveElement;
    const auto* heldBase = findHeldAttribute(element, Wave::BASE_BORDER);
    const float base = heldBase != nullptr ? *heldBase : 2.0f;
    const auto& borders = element.getAttribute(Wave::BORDERS);
    const float width =
        std::max(0.0f, static_cast<float>(element.getWidth()) - 2.0f * base) - borders.getLeftAndRight();
    const float height =
        std::max(0.0f, static_cast<float>(element.getHeight()) - 2.0f * base) - borders.getTopAndBottom();
    return {borders.getLeft() + base, borders.getTop() + base, width, height};
}

WavePath::WavePath(std::span<const float> waveSamples, juce::Rectangle<float> pictureArea)
    : samples(waveSamples), area(pictureArea), kept(waveSamples.size(), false)
{
    kept.front() = true;
    kept.back() = true;
}

juce::Point<float> WavePath::pointAt(int index) const
{
    return {area.getX() + area.getWidth() * static_cast<float>(index) / static_cast<float>(samples.size()),
            area.getCentreY() - samples[static_cast<size_t>(index)] * area.getHeight() / 2.0f};
}

// Douglas-Peucker: keep the sample farthest from the line between the ends while it is farther than the
// tolerance, and look at both halves again. A stack instead of recursion: a wave may need many levels.
void WavePath::keepNeeded(int first, int last)
{
    std::vector<std::pair<int, int>> spans{{first, last}};
    while (!spans.empty())
    {
        const auto [from, to] = spans.back();
        spans.pop_back();
        const auto start = pointAt(from);
        const auto chord = pointAt(to) - start;
        const float chordLength = chord.getDistanceFromOrigin();
        float farthest = 0.0f;
        int farthestIndex = -1;
        for (int i = from + 1; i < to; ++i)
        {
            const auto offset = pointAt(i) - start;
            const float distance = chordLength > 0.0f
                                       ? std::abs(offset.x * chord.y - offset.y * chord.x) / chordLength
                                       : offset.getDistanceFromOrigin();
            if (distance > farthest)
            {
                farthest = distance;
                farthestIndex = i;
            }
        }
        if (farthest > tolerance)
        {
            kept[static_cast<size_t>(farthestIndex)] = true;
            spans.emplace_back(from, farthestIndex);
            spans.emplace_back(farthestIndex, to);
        }
    }
}

juce::Path WavePath::toPath() const
{
    juce::Path path;
    path.startNewSubPath(pointAt(0));
    for (int i = 1; i < static_cast<int>(samples.size()); ++i)
        if (kept[static_cast<size_t>(i)])
            path.lineTo(pointAt(i));
    return path;
}
