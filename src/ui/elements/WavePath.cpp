/*
 * Turns one cycle of samples into a polyline path and fits it into a wave element. show asks
 * areaOf for the element's inner rectangle, builds the path with fromSamples, stores it in the
 * element and repaints it. With 4 samples across an area 100 wide at x 0, the points sit at x 0,
 * 25, 50 and 75, so the last sample stops one step short of the right edge.
 */
#include "ui/elements/WavePath.h"

#include "ui/base/HeldAttribute.h"
#include "ui/elements/WaveElement.h"
#include "ui/style/Attributes.h"

#include <algorithm>

juce::Path WavePath::fromSamples(std::span<const float> samples, juce::Rectangle<float> area)
{
    juce::Path path;
    if (samples.empty())
        return path;
    const auto count = static_cast<float>(samples.size());
    // A sample of 1 maps to the area's top, since centre minus half the height is the top edge,
    // and -1 maps to its bottom.
    const auto pointOf = [&](size_t i)
    {
        return juce::Point<float>{area.getX() + area.getWidth() * static_cast<float>(i) / count,
                                  area.getCentreY() - samples[i] * area.getHeight() / 2.0f};
    };
    // Reserves room for the start point and one line per sample up front, so the path does not
    // grow inside the loop.
    path.preallocateSpace(3 * static_cast<int>(samples.size() + 1));
    path.startNewSubPath(pointOf(0));
    for (size_t i = 0; i < samples.size(); ++i)
        path.lineTo(pointOf(i));
    return path;
}

void WavePath::show(WaveElement& element, std::span<const float> samples)
{
    element.path = fromSamples(samples, areaOf(element));
    element.repaint();
}

juce::Rectangle<float> WavePath::areaOf(WaveElement const& element)
{
    namespace Wave = Attributes::WaveElement;
    // With no held "BASE_BORDER" the base is 2 on every side.
    const auto* heldBase = findHeldAttribute(element, Wave::BASE_BORDER);
    const float base = heldBase != nullptr ? *heldBase : 2.0f;
    const auto& borders = element.getAttribute(Wave::BORDERS);
    // Example: a width of 100, base 2 and borders of 3 on each side give 100 - 4 - 6 = 90,
    // starting at x 3 + 2 = 5.
    const float width =
        std::max(0.0f, static_cast<float>(element.getWidth()) - 2.0f * base) - borders.getLeftAndRight();
    const float height =
        std::max(0.0f, static_cast<float>(element.getHeight()) - 2.0f * base) - borders.getTopAndBottom();
    return {borders.getLeft() + base, borders.getTop() + base, width, height};
}
