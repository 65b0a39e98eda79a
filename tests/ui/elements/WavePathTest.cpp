#include "ui/elements/WavePath.h"

#include "audio/WaveTableBuilder.h"
#include "state/WavePoint.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Every sample as its own vertex, the picture the thinned path stands in for.
juce::Path fullPolyline(std::vector<float> const& samples, juce::Rectangle<float> area)
{
    juce::Path path;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const juce::Point<float> point(area.getX() + area.getWidth() * static_cast<float>(i) / cycle,
                                       area.getCentreY() - samples[i] * area.getHeight() / 2.0f);
        if (i == 0)
            path.startNewSubPath(point);
        else
            path.lineTo(point);
    }
    return path;
}

juce::Image stroke(juce::Path const& path, int width, int height, float scale)
{
    juce::Image image(juce::Image::ARGB, juce::roundToInt(width * scale), juce::roundToInt(height * scale),
                      true, juce::SoftwareImageType());
    juce::Graphics g(image);
    g.addTransform(juce::AffineTransform::scale(scale));
    g.setColour(juce::Colours::white);
    g.strokePath(path, juce::PathStrokeType(1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    return image;
}

int vertexCount(juce::Path const& path)
{
    int count = 0;
    for (juce::Path::Iterator i(path); i.next();)
        ++count;
    return count;
}

int largestDifference(juce::Image const& a, juce::Image const& b)
{
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            largest =
                std::max(largest, std::abs(a.getPixelAt(x, y).getAlpha() - b.getPixelAt(x, y).getAlpha()));
    return largest;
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
    EXPECT_FLOAT_EQ(bounds.getRight(), 3.0f + 41.0f * (cycle - 1) / cycle);
    EXPECT_TRUE(WavePath::fromSamples({}, area).isEmpty());
}

// The thinned path must look like the polyline through every sample, at the size of the wave selector's
// previews and of a large wave, at 1x and 2x: no pixel differs by more than the rasteriser's own noise
// between two ways of drawing one curve (a sixth of full coverage).
TEST(WavePath, ThinnedPathLooksLikeEverySample)
{
    const std::vector<std::vector<WavePoint>> waves{
        {{0, 1.0f, WavePoint::hard}, {300, -1.0f, WavePoint::soft}, {8192, 1.0f, WavePoint::hard}},
        {{0, -1.0f, WavePoint::soft},
         {2000, 1.0f, WavePoint::medium},
         {2100, -0.8f, WavePoint::hard},
         {5000, 0.3f, WavePoint::soft},
         {7000, -0.2f, WavePoint::medium}},
        {{0, 0.0f, WavePoint::hard},
         {10, 1.0f, WavePoint::hard},
         {20, -1.0f, WavePoint::hard},
         {30, 1.0f, WavePoint::hard},
         {40, -1.0f, WavePoint::hard},
         {4000, 0.5f, WavePoint::soft}},
    };
    for (const auto& [width, height] : {std::pair{45, 26}, std::pair{400, 120}})
        for (size_t w = 0; w < waves.size(); ++w)
            for (const float scale : {1.0f, 2.0f})
            {
                SCOPED_TRACE(testing::Message()
                             << width << "x" << height << " wave " << w << " at " << scale);
                const auto samples = render(waves[w]);
                const juce::Rectangle<float> area(2.0f, 2.0f, width - 4.0f, height - 4.0f);
                const auto thinned = WavePath::fromSamples(samples, area);
                EXPECT_LT(vertexCount(thinned), cycle / 20);
                EXPECT_LE(largestDifference(stroke(thinned, width, height, scale),
                                            stroke(fullPolyline(samples, area), width, height, scale)),
                          40);
            }
}
