/*
 * Tests WaveOsc, which reads a TestWave's tables into a one-channel port, either looping or as a
 * one-shot that glides onto a held value and stops at the end phase kept in a FloatState. The
 * fixture connects the oscillator to a 48 kHz AudioMathInstance, a quality setting that starts at
 * cubic, the wave and that end phase. The play() helper acts like a controller: it wraps the
 * phase, renders each segment and collects the samples. The tests cover looping, phase continuity
 * across segments, the one-shot glide and hold, snapping of held values near full scale, zero mode
 * and the quality choice.
 */
#include "audio/WaveOsc.h"
#include "AudioMathInstance.h"
#include "TestWave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;

class WaveOscTest : public ::testing::Test
{
protected:
    // Writes through the state's modifier, so the oscillator reads the new end phase from the same
    // state object it was built with.
    void setEndPhase(float value) { endPhase.getModifier().setValue(value, StateUpdateContext{}); }

    // Renders numSamples in segments of `segment` samples, as a controller would (wrapping first).
    std::vector<float> play(int numSamples, int segment = 512)
    {
        std::vector<float> out;
        while (numSamples > 0)
        {
            const int n = std::min(segment, numSamples);
            // Wrapping comes before each render, as a controller does it, so the phase stays
            // within a cycle from one segment to the next.
            osc.wrapPhase();
            osc.render(n, OscCore::waveMode);
            for (int i = 0; i < n; ++i)
                out.push_back(port.samples[port.varying ? i : 0]);
            numSamples -= n;
        }
        return out;
    }

    AudioMathInstance instance{sampleRate};
    Port<512, 1> port;
    TestWave wave{duckingPoints()};
    FloatState endPhase{1.0f};
    EnumState<WaveOscQuality> quality{WaveOscQuality::Cubic};
    WaveOsc osc{instance.provider, quality, port, wave.data, endPhase};
};

// Returns the largest absolute jump between neighbouring samples, or 0 for fewer than two samples,
// so a glide can be checked for having no step.
float largestStep(const std::vector<float>& samples)
{
    float largest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}
} // namespace

TEST_F(WaveOscTest, LoopingPlaysTheSegmentTableAtItsRate)
{
    // One table step per sample: every sample is a table value.
    osc.setFrequency(sampleRate / 8192.0);
    // Phase 0.25 is table index 0.25 × 8192 = 2048, which is why sample i is compared with
    // values()[2048 + i].
    osc.setPhase(0.25);
    osc.start();
    osc.render(512, OscCore::waveMode);
    ASSERT_TRUE(port.varying);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(port.samples[i], wave.values()[2048 + i]) << i;
    EXPECT_DOUBLE_EQ(osc.getPhase(), 32.25 + 512.0 / 8192.0);
    // wrapPhase returns the 32 whole cycles it removes, while the segment start phase still
    // reports the 0.25 that the segment began at.
    EXPECT_EQ(osc.wrapPhase(), 32);
    EXPECT_DOUBLE_EQ(osc.getSegmentStartPhase(), 0.25);
    EXPECT_EQ(osc.getLastValue(), port.samples[511]);
}

TEST_F(WaveOscTest, PhaseRunsOnAcrossSegmentsAndLoopRestarts)
{
    const double frequency = 37.0;
    // A segment length of 333 does not divide 512, so segment boundaries fall at uneven points.
    // Each sample is compared with the ideal continuous phase i × 37 / 48000, wrapped into [0, 1).
    // For example, sample 1298 is at phase 1.00054, which wraps to 0.00054.
    osc.setFrequency(frequency);
    osc.start();
    const auto out = play(12000, 333);
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const double phase = i * frequency / sampleRate;
        ASSERT_NEAR(out[i], wave.valueAt(phase - std::floor(phase)), 1e-4) << i;
    }
}

TEST_F(WaveOscTest, FreshOneShotHoldsTheEndValue)
{
    osc.setOneShot(true);
    // The one-shot was never started, so it renders a constant port that holds its end value.
    osc.render(300, OscCore::waveMode);
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], -1.0f); // end phase 1 reads the start of the cycle
}

TEST_F(WaveOscTest, OneShotPlaysToTheEndPhaseGlidesAndHolds)
{
    setEndPhase(0.5f);
    const double frequency = 11.0;
    osc.setFrequency(frequency);
    osc.setOneShot(true);
    osc.setPhase(0.0);
    osc.start();
    const auto out = play(4800, 256);
    const double perSample = frequency / sampleRate;
    // The glide starts 1/64 cycle before the end phase. At 11 Hz, perSample = 11/48000, so (0.5 −
    // 0.015625) × 48000 / 11 = 2113.6, which rounds up to sample 2114. rampEnd is ceil(2181.8) =
    // 2182.
    const auto rampStart = static_cast<std::size_t>(std::ceil((0.5 - 1.0 / 64.0) / perSample));
    for (std::size_t i = 0; i < rampStart; ++i)
        ASSERT_NEAR(out[i], wave.valueAt(i * perSample), 1e-6) << i;
    const float end = wave.valueAt(0.5);
    const auto rampEnd = static_cast<std::size_t>(std::ceil(0.5 / perSample));
    for (std::size_t i = rampStart; i < rampEnd; ++i)
    {
        // The ramp fraction rises by 64 × 11/48000 ≈ 0.0147 per sample, so it reaches 1 after
        // about 68 samples. It runs linearly from the last wave sample before the glide to the
        // wave's value at 0.5.
        const double ramp = std::min(1.0, (i - rampStart + 1) * 64.0 * perSample);
        ASSERT_NEAR(out[i], out[rampStart - 1] + (end - out[rampStart - 1]) * ramp, 1e-5) << i;
    }
    for (std::size_t i = rampEnd; i < out.size(); ++i)
        ASSERT_EQ(out[i], end) << i;
    EXPECT_TRUE(osc.isStopped());
    EXPECT_FALSE(port.varying);
    // Progress reports the end phase the one-shot stopped at.
    EXPECT_FLOAT_EQ(osc.getProgress(), 0.5f);
    EXPECT_LT(largestStep(out), 0.01f);
}

TEST_F(WaveOscTest, EndPhaseAndEndValue)
{
    struct Case
    {
        const char* name;
        TestPoints points;
        float endPhase;
        float held;
        float largestStep;
    };
    const TestWave shape(duckingPoints());
    // A varying wave glides at most the full range in 1/64 of a cycle; a constant one steps onto the
    // held value at once.
    const float glide = 2.0f * 64.0f * 20.0f / 48000.0f;
    // Constant waves near full scale snap. Going from 0.95 to 1 is a single step of 0.05, and
    // going from −0.93 to −1 is a single step of 0.07. A constant 0.5 holds with no step at all.
    for (const auto& c : {
             Case{"below 0.1 counts as 0.1", duckingPoints(), 0.0f, shape.valueAt(0.1), glide},
             Case{"end phase 1 reads the start of the cycle, snapped", duckingPoints(), 1.0f, -1.0f, glide},
             Case{"0.95 is held as 1", {{0, 0.95f, soft}}, 0.7f, 1.0f, 0.05f},
             Case{"-0.93 is held as -1", {{0, -0.93f, soft}}, 0.7f, -1.0f, 0.07f},
             Case{"0.5 stays", {{0, 0.5f, soft}}, 0.7f, 0.5f, 0.0f},
         })
    {
        SCOPED_TRACE(c.name);
        wave.set(c.points);
        setEndPhase(c.endPhase);
        // Stopping before each restart keeps one case's finished one-shot from carrying over into
        // the next case.
        osc.stop();
        osc.setOneShot(true);
        osc.setFrequency(20.0);
        osc.start();
        // 4800 samples at 20 Hz is two cycles, which is past any end phase of at most 1, so each
        // case has stopped by its last sample.
        const auto out = play(4800);
        EXPECT_TRUE(osc.isStopped());
        EXPECT_FLOAT_EQ(out.back(), c.held);
        EXPECT_LE(largestStep(out), c.largestStep + 1e-6f);
    }
}

TEST_F(WaveOscTest, ConstantWaveRendersAConstantPortUntilItsEnd)
{
    wave.set({{0, 0.95f, soft}});
    osc.setFrequency(20.0);
    osc.start();
    osc.render(512, OscCore::waveMode);
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], 0.95f);
    // The port stays constant, but the phase still advances by 512 × 20 / 48000 ≈ 0.213 cycles.
    EXPECT_DOUBLE_EQ(osc.getPhase(), 512 * 20.0 / sampleRate);
}

TEST_F(WaveOscTest, ZeroModeRendersAConstantZeroWhileThePhaseRunsOn)
{
    osc.setFrequency(20.0);
    osc.setPhase(0.25);
    osc.start();
    osc.render(512, OscCore::zeroMode);
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], 0.0f);
    EXPECT_EQ(osc.getLastValue(), 0.0f);
    // The phase kept running while the output was zero, so switching back to wave mode resumes
    // from the advanced position.
    EXPECT_DOUBLE_EQ(osc.getPhase(), 0.25 + 512 * 20.0 / sampleRate);

    osc.render(512, OscCore::waveMode);
    EXPECT_TRUE(port.varying) << "the wave again";
}

TEST_F(WaveOscTest, ConstantWaveStopsAtOnceOnItsSnappedEndValue)
{
    wave.set({{0, 0.95f, soft}});
    setEndPhase(0.5f);
    osc.setOneShot(true);
    osc.setFrequency(20.0);
    osc.start();
    // At 20 Hz the end, 1/64 cycle before phase 0.5, falls on sample 1162: inside the third segment.
    EXPECT_EQ(play(1024), std::vector<float>(1024, 0.95f));
    // Two segments end at sample 1023, before the end point at 1162, so the one-shot is still
    // running.
    EXPECT_FALSE(osc.isStopped());
    EXPECT_EQ(play(512), std::vector<float>(512, 1.0f)) << "the whole segment holds the end value";
    EXPECT_TRUE(osc.isStopped());
    EXPECT_FALSE(port.varying);
    EXPECT_FLOAT_EQ(osc.getProgress(), 0.5f);
    EXPECT_EQ(play(512), std::vector<float>(512, 1.0f));
}

TEST_F(WaveOscTest, QualityPicksTheNearestSampleOrTheCubicSegment)
{
    struct Case
    {
        int quality;
        bool nearest;
    };
    // Half a table step per sample: the cubic segment lands between the table's samples.
    for (const auto& c : {Case{0, true}, Case{1, false}, Case{2, false}})
    {
        // Each quality restarts at phase 0.25, so all three render the same stretch of the table.
        quality.getModifier().setValue(static_cast<WaveOscQuality>(c.quality), StateUpdateContext{});
        osc.setFrequency(sampleRate / 8192.0 / 2.0);
        osc.setPhase(0.25);
        osc.start();
        osc.render(512, OscCore::waveMode);
        for (int i = 0; i < 512; ++i)
        {
            // For odd i, the position falls exactly halfway between table entries. For example, i
            // = 3 lands at 2049.5, and nearest mode is expected to take the lower entry, 2049.
            const float expected =
                c.nearest ? wave.values()[2048 + i / 2] : wave.valueAt(0.25 + i / 2.0 / 8192.0);
            ASSERT_NEAR(port.samples[i], expected, 1e-6f) << c.quality << " at " << i;
        }
    }
}
