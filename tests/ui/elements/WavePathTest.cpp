/*
 * Checks that WavePath::fromSamples turns one cycle of samples into a path across a rectangle.
 * Sample i sits at x = left + width * i / cycle and y = centreY - sample * height / 2, so +1
 * touches the top, -1 the bottom and 0 the centre line. An empty sample list gives an empty path.
 * Samples come from WaveTableBuilder rendering a cycle of WavePoints, and paths are inspected
 * element by element with juce::Path::Iterator.
 */
#include "ui/elements/WavePath.h"

#include "audio/WaveTableBuilder.h"
#include "state/WavePoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int cycle = WaveTableBuilder::tableSize;

std::vector<float> render(std::vector<WavePoint> const& points)
{
    std::vector<float> samples(cycle);
    WaveTableBuilder(samples.data()).sampleCycle(points);
    return samples;
}

int vertexCount(juce::Path const& path)
{
    int count = 0;
    // Every element counts, including the initial startNewSubPath.
    for (juce::Path::Iterator i(path); i.next();)
        ++count;
    return count;
}

} // namespace

TEST(WavePath, SamplesSpanTheAreaFromTopToBottom)
{
    std::vector<float> samples(cycle, 0.0f);
    samples[100] = 1.0f;
    samples[5000] = -1.0f;
    const juce::Rectangle<float> area(3.0f, 2.0f, 41.0f, 22.0f);
    const auto bounds = WavePath::fromSamples(samples, area).getBounds();
    EXPECT_FLOAT_EQ(bounds.getY(), 2.0f);
    EXPECT_FLOAT_EQ(bounds.getBottom(), 24.0f);
    EXPECT_FLOAT_EQ(bounds.getX(), 3.0f);
    // The last sample, at index cycle - 1, lies one step short of the right edge at 44.
    EXPECT_FLOAT_EQ(bounds.getRight(), 3.0f + 41.0f * (cycle - 1) / cycle);
    EXPECT_TRUE(WavePath::fromSamples({}, area).isEmpty());
}

// The path starts at sample 0 and has a line to each sample, every one where the preview puts it.
TEST(WavePath, HasALineToEverySample)
{
    const auto samples = render({{0, -1.0f, WavePoint::soft},
                                 {2000, 1.0f, WavePoint::medium},
                                 {2100, -0.8f, WavePoint::hard},
                                 {5000, 0.3f, WavePoint::soft}});
    const juce::Rectangle<float> area(5.0f, 5.5f, 35.0f, 15.0f);
    const auto path = WavePath::fromSamples(samples, area);
    // One startNewSubPath plus one lineTo for each of the cycle samples, sample 0 included, gives
    // cycle + 1 elements.
    ASSERT_EQ(vertexCount(path), cycle + 1);

    juce::Path::Iterator element(path);
    ASSERT_TRUE(element.next());
    EXPECT_EQ(element.elementType, juce::Path::Iterator::startNewSubPath);
    // For this area the centre is 13 and half the height is 7.5, so a sample of -1 maps to y =
    // 20.5.
    EXPECT_FLOAT_EQ(element.y1, area.getCentreY() - samples[0] * area.getHeight() / 2.0f);
    for (int i = 0; element.next(); ++i)
    {
        ASSERT_EQ(element.elementType, juce::Path::Iterator::lineTo) << i;
        ASSERT_FLOAT_EQ(element.x1, area.getX() + area.getWidth() * static_cast<float>(i) / cycle) << i;
        ASSERT_FLOAT_EQ(element.y1,
                        area.getCentreY() - samples[static_cast<size_t>(i)] * area.getHeight() / 2.0f)
            << i;
    }
}
