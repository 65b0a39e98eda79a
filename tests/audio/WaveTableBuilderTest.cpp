/*
 * Tests WaveTableBuilder, which samples a wave's points into a scratch cycle of tableSize entries.
 * The Rendering helper runs the builder's two steps in order. First, sample() fills WaveLevels:
 * whether the wave varies, the constant value, the end value, and the first and last table values.
 * Second, evaluate() runs only for a varying wave and fills octave storage with the values and the
 * cubic segments between neighbouring values. sampleCycle writes a single cycle into the builder's
 * buffer, for constant waves too.
 */
#include "audio/WaveTableBuilder.h"
#include "WaveTestPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr int N = WaveTableBuilder::tableSize;

struct Rendering
{
    // The starting levels let a test see which fields sample() overwrites and which it keeps.
    explicit Rendering(const TestPoints& points, WaveLevels start = {}) : levels(start)
    {
        builder.sample(points, levels);
        // evaluate() is skipped for constant waves, so their value and segment storage are left
        // untouched.
        if (levels.isVarying)
            builder.evaluate(*values, *segments);
    }

    std::vector<float> scratch = std::vector<float>(N);
    WaveTableBuilder builder{scratch.data()};
    WaveLevels levels;
    std::unique_ptr<WaveOctavesStorage<float>> values = std::make_unique<WaveOctavesStorage<float>>();
    std::unique_ptr<WaveOctavesStorage<Math::CubicSegment>> segments =
        std::make_unique<WaveOctavesStorage<Math::CubicSegment>>();
};
} // namespace

TEST(WaveTableBuilder, ConstantWavesGetNoTable)
{
    struct Case
    {
        const char* name;
        TestPoints points;
        float constant;
    };
    for (const auto& c : {Case{"no points", {}, 0.0f}, Case{"one point", {{4000, 0.3f, soft}}, 0.3f},
                          Case{"equal levels, any curve types",
                               {{0, -0.5f, hard}, {900, -0.5f, soft}, {8192, -0.5f, medium}},
                               -0.5f}})
    {
        SCOPED_TRACE(c.name);
        // The 9s sit where constantValue and endValue are expected to be overwritten. The 0.25 and
        // 0.75 are earlier first and last values that should survive.
        const Rendering rendering(c.points, {true, 9.0f, 0.25f, 0.75f, 9.0f});
        EXPECT_FALSE(rendering.levels.isVarying);
        EXPECT_EQ(rendering.levels.constantValue, c.constant);
        EXPECT_EQ(rendering.levels.endValue, c.constant);
        // The last varying shape's levels stay: the tables still hold it.
        EXPECT_EQ(rendering.levels.firstValue, 0.25f);
        EXPECT_EQ(rendering.levels.lastValue, 0.75f);
    }
}

TEST(WaveTableBuilder, EndValue)
{
    struct Case
    {
        const char* name;
        TestPoints points;
        float endValue;
    };
    const TestPoints plain{{0, 0.5f, soft}, {4096, -1.0f, soft}, {8191, 0.25f, soft}};
    // In the first case, hard points at both 0 and 8191 give 0.25, so a hard point at the end
    // takes precedence over one at the start.
    for (const auto& c : {
             Case{
                 "hard point at the end", {{0, 0.5f, hard}, {4096, -1.0f, soft}, {8191, 0.25f, hard}}, 0.25f},
             Case{"earliest of the hard points at the end",
                  {{100, 1.0f, soft}, {8191, -0.75f, hard}, {8192, 0.6f, hard}},
                  -0.75f},
             Case{"hard point at the start",
                  {{0, 0.5f, hard}, {4096, -1.0f, soft}, {8191, 0.25f, medium}},
                  0.5f},
             Case{"no hard point at either end: the last table value", plain,
                  Rendering(plain).levels.lastValue},
         })
    {
        SCOPED_TRACE(c.name);
        const Rendering rendering(c.points);
        EXPECT_TRUE(rendering.levels.isVarying);
        EXPECT_EQ(rendering.levels.endValue, c.endValue);
    }
}

TEST(WaveTableBuilder, SegmentsInterpolateTheValuesPeriodically)
{
    const Rendering rendering({{1000, -1.0f, hard}, {3000, 1.0f, soft}, {6000, -0.2f, medium}});
    const auto& values = *rendering.values;
    const auto& segments = *rendering.segments;
    EXPECT_EQ(rendering.levels.firstValue, values[0]);
    EXPECT_EQ(rendering.levels.lastValue, values[N - 1]);
    EXPECT_EQ(values[1000], -1.0f);
    for (int i = 0; i < N; ++i)
    {
        // Segment i starts at value i and ends at value i + 1, with the last segment wrapping to
        // value 0.
        ASSERT_EQ(segments[i].valueAt(0.0f), values[i]);
        ASSERT_NEAR(segments[i].valueAt(1.0f), values[(i + 1) % N], 1e-6f) << i;
    }
    // The last segment bends with the first entries of the next cycle.
    const float before = values[N - 2], y0 = values[N - 1], y1 = values[0], y2 = values[1];
    // These are the Catmull-Rom coefficients for the neighbours before, y0, y1 and y2, with the
    // slope c taken as half of y1 − before.
    EXPECT_FLOAT_EQ(segments[N - 1].c, 0.5f * (y1 - before));
    EXPECT_FLOAT_EQ(segments[N - 1].a, 1.5f * (y0 - y1) + 0.5f * (y2 - before));
}

TEST(WaveTableBuilder, CycleForPicturesIsWhatTheOscillatorPlays)
{
    const TestPoints varying{{1000, -1.0f, hard}, {3000, 1.0f, soft}, {6000, -0.2f, medium}};
    const Rendering played(varying);
    std::vector<float> cycle(N, 9.0f);
    WaveTableBuilder builder(cycle.data());
    builder.sampleCycle(varying);
    // The single cycle matches the first tableSize entries of the stored values that the
    // oscillator reads.
    EXPECT_TRUE(std::equal(cycle.begin(), cycle.end(), played.values->entries.begin()));

    // Unlike evaluate(), sampleCycle also fills constant waves: with no points every entry is 0,
    // and with one point every entry is that point's level.
    for (const auto& [points, level] : {std::pair{TestPoints{}, 0.0f}, {TestPoints{{10, -0.4f, soft}}, -0.4f}})
    {
        builder.sampleCycle(points);
        EXPECT_TRUE(std::all_of(cycle.begin(), cycle.end(), [level](float s) { return s == level; }));
    }
}
