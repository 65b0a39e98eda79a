#include "audio/TriggerSmootherModulationCubic.h"
#include "AudioMathInstance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class TriggerSmootherTest : public ::testing::Test
{
protected:
    // Runs one segment of the given samples through the smoother and returns what it made of them.
    std::vector<float> run(const std::vector<float>& in)
    {
        std::copy(in.begin(), in.end(), port.samples);
        port.varying = true;
        smoother.process(static_cast<int>(in.size()));
        return {port.samples, port.samples + in.size()};
    }

    static std::vector<float> steady(float value, int count = 512)
    {
        return std::vector<float>(static_cast<std::size_t>(count), value);
    }

    static constexpr int fadeSamples = 266; // 6 ms at 44.1 kHz: 265.1 samples, the last one partly
    AudioMathInstance instance{44100.0};
    Port<512, 1> port;
    TriggerSmootherModulationCubic smoother{instance.provider, port, 0.006};
};
} // namespace

TEST_F(TriggerSmootherTest, FadesFromTheOldWaveIntoTheRestartedOne)
{
    run(steady(0.8f));
    smoother.arm(-1.0f, 0.0f);
    // The delayed old wave for 6 ms, then the delayed restarted wave from its start value.
    std::vector<float> in = steady(0.8f);
    std::fill(in.begin() + 265, in.end(), -1.0f);
    const auto out = run(in);
    EXPECT_EQ(out[0], 0.8f);
    for (std::size_t i = 1; i < out.size(); ++i)
    {
        ASSERT_LE(out[i], out[i - 1]) << i; // a glide down, no bump
        ASSERT_LT(out[i - 1] - out[i], 0.02f) << i;
    }
    EXPECT_NEAR(out[fadeSamples - 1], -1.0f, 1e-3f);
    EXPECT_EQ(out[fadeSamples], -1.0f);
}

TEST_F(TriggerSmootherTest, RestartAtTheSameValueStaysPut)
{
    run(steady(0.25f));
    smoother.arm(0.25f, 0.0f);
    for (float value : run(steady(0.25f)))
        ASSERT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TriggerSmootherTest, BridgeFollowsTheSlopesOfBothWaves)
{
    // The old wave rises and the restarted one rises on from above it: the output keeps rising.
    const auto line = [](float start, float slope, int from, int count)
    {
        std::vector<float> samples(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            samples[static_cast<std::size_t>(i)] = start + slope * static_cast<float>(from + i);
        return samples;
    };
    run(line(-0.5f, 0.001f, 0, 512));
    smoother.arm(0.5f, 0.002f);
    auto in = line(-0.5f, 0.001f, 512, 265);
    const auto restarted = line(0.5f, 0.002f, 0, 512 - 265);
    in.insert(in.end(), restarted.begin(), restarted.end());
    const auto out = run(in);
    for (std::size_t i = 1; i < out.size(); ++i)
        ASSERT_GT(out[i], out[i - 1]) << i;
}

TEST_F(TriggerSmootherTest, FallingWaveRestartedAboveNeitherUndershootsNorOvershoots)
{
    const auto falling = [](int from, int count)
    {
        std::vector<float> samples(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            samples[static_cast<std::size_t>(i)] = 0.9f - 0.0001f * static_cast<float>(from + i);
        return samples;
    };
    run(falling(0, 512));
    smoother.arm(1.0f, 0.0f);
    auto in = falling(512, 265);
    in.resize(512, 1.0f);
    const auto out = run(in);
    const float lowest = in[264];
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        ASSERT_GE(out[i], lowest) << i;
        ASSERT_LE(out[i], 1.0f) << i;
    }
    EXPECT_NEAR(out[fadeSamples - 1], 1.0f, 1e-3f);
}

TEST_F(TriggerSmootherTest, TriggersInQuickSuccessionStaySmooth)
{
    // Restarts 100 samples apart, each to another level. The delay line brings out the old level,
    // then each restart 265 samples after its trigger.
    const std::vector<float> levels{1.0f, -1.0f, 0.0f, 0.8f};
    const auto delayed = [&levels](int sinceFirstTrigger)
    {
        if (sinceFirstTrigger < 265)
            return levels[0];
        return levels[std::min<std::size_t>(1 + static_cast<std::size_t>(sinceFirstTrigger - 265) / 100, 3)];
    };
    run(steady(levels[0]));
    std::vector<float> out;
    for (int start = 0; start < 812;)
    {
        const int trigger = start / 100 + 1;
        const int length = trigger < 4 ? 100 : 512;
        if (trigger < 4)
            smoother.arm(levels[static_cast<std::size_t>(trigger)], 0.0f);
        std::vector<float> in;
        for (int t = start; t < start + length; ++t)
            in.push_back(delayed(t));
        const auto segment = run(in);
        out.insert(out.end(), segment.begin(), segment.end());
        start += length;
    }
    EXPECT_EQ(out.front(), levels[0]);
    for (std::size_t i = 1; i < out.size(); ++i)
        ASSERT_LT(std::abs(out[i] - out[i - 1]), 0.03f) << i;
    EXPECT_EQ(out.back(), levels.back());
}

TEST_F(TriggerSmootherTest, NextBridgeStartsWhereTheOutputStands)
{
    run(steady(1.0f));
    smoother.arm(0.0f, 0.0f);
    // The fade ends within the segment; the restarted wave then rises back to 1.
    std::vector<float> in = steady(1.0f);
    for (std::size_t i = 265; i < in.size(); ++i)
        in[i] = std::min(1.0f, static_cast<float>(i - 265) / 200.0f);
    EXPECT_EQ(run(in).back(), 1.0f);
    // A restart at the level the output holds stays there.
    smoother.arm(1.0f, 0.0f);
    for (float value : run(steady(1.0f)))
        ASSERT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TriggerSmootherTest, ResetForgetsThePastAndTheArming)
{
    run(steady(-1.0f));
    smoother.arm(1.0f, 0.0f);
    smoother.reset();
    for (float value : run(steady(0.5f)))
        ASSERT_EQ(value, 0.5f);
}
