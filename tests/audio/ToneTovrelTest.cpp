/*
 * Drives a ToneTovrel voice through ports and states owned by the fixture. It renders the
 * modulation the voice writes while note-ons restart its wave, and checks the restart smoothing:
 * the delay it adds, how continuous the output stays across restarts, and the cases where
 * smoothing is off. At 2 Hz and 44.1 kHz the round wave takes 22050 samples per cycle, so 11025
 * samples reach its midpoint.
 */
#include "audio/ToneTovrel.h"
#include "AudioMathInstance.h"
#include "TestWave.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Smooth across the cycle: -1/3 at its start, 1/3 half way.
TestPoints roundPoints()
{
    // Two soft points make a smooth cycle. Restarting from half way therefore means going from 1/3
    // down to -1/3, a jump of 2/3.
    return {{0, -1.0f, soft}, {4096, 1.0f, soft}};
}

class ToneTovrelTest : public ::testing::Test
{
protected:
    ToneTovrelTest()
    {
        // With mix at 1 the modulation ducks fully, and with an input of 1 each output sample is
        // the gain itself.
        mix.setConstant(1.0f);
        input.setConstant(1.0f, 1.0f);
    }

    template <class T, class V>
    static void set(SimpleStateModel<T>& state, V value)
    {
        // The cast lets plain integers set enum states such as the speed type.
        state.getModifier().setValue(static_cast<T>(value), StateUpdateContext{});
    }

    // Renders numSamples in segments of at most `segment` samples and collects the modulation.
    std::vector<float> render(int numSamples, int segment = 512)
    {
        std::vector<float> out;
        while (numSamples > 0)
        {
            // Segments never exceed 512, the capacity of every port.
            const int n = std::min(segment, numSamples);
            input.setConstant(1.0f, 1.0f);
            voice.process(n);
            for (int i = 0; i < n; ++i)
                out.push_back(modulation.samples[modulation.varying ? i : 0]);
            numSamples -= n;
        }
        return out;
    }

    // Renders `before` samples, triggers, renders `after` more. The first 6 ms of a fresh voice come
    // from its silent delay line, as the audio does from the processor's; they are left out.
    std::vector<float> renderWithTrigger(int before, int after)
    {
        // Discards the warm-up from the silent delay line: 265 samples at 44.1 kHz, or nothing
        // when the latency is zero.
        render(voice.smoothingLatency());
        auto out = render(before, 300);
        // The trigger falls between process calls, so out[before] is the first sample rendered
        // after it.
        voice.noteOn({});
        const auto rest = render(after, 300);
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }

    // Largest absolute difference between neighbouring samples; 0 for fewer than two samples.
    static float largestStep(const std::vector<float>& samples)
    {
        float largest = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        return largest;
    }

    AudioMathInstance instance{44100.0};
    Port<512, 2> input;
    Port<512, 1> modulation;
    Port<512, 1> mix;
    Port<512, 1> bandFrequency;
    Port<512, 2> output;
    EnumState<Defs::LfoLength> loopLength{Defs::LfoLength::Quarter};
    EnumState<OscControllerBeatRetriggeredSpeedType> speedType{
        OscControllerBeatRetriggeredSpeedType::MidiLoop};
    BoolState triggerSmoothing{true};
    BoolState bandOn{false};
    BoolState bandSolo{false};
    BoolState triggerIndicator{false};
    // Declared before voice so that wave.data exists when the voice is built, since members
    // initialise in declaration order.
    TestWave wave{roundPoints()};
    FloatState endPhase{1.0f};
    EnumState<WaveOscQuality> quality{WaveOscQuality::Cubic};
    ToneTovrel voice{instance.provider,
                     {quality, input, modulation, mix, bandFrequency, output, loopLength, speedType,
                      triggerSmoothing, bandOn, bandSolo, triggerIndicator, wave.data, endPhase}};
};
} // namespace

TEST_F(ToneTovrelTest, SmoothingLatency)
{
    // 6 ms at 44.1 kHz is 264.6 samples, which gives 265; at 48 kHz it is exactly 288. Speed type
    // 0, or any type with smoothing off, gives 0.
    EXPECT_EQ(voice.smoothingLatency(), 265);
    set(speedType, 0);
    EXPECT_EQ(voice.smoothingLatency(), 0);
    set(speedType, 4);
    set(triggerSmoothing, false);
    EXPECT_EQ(voice.smoothingLatency(), 0);
    set(triggerSmoothing, true);
    instance.math.prepare(512, 48000.0);
    EXPECT_EQ(voice.smoothingLatency(), 288);
}

TEST_F(ToneTovrelTest, RetriggerWithoutSmoothingJumps)
{
    set(triggerSmoothing, false);
    // Half a cycle at 2 Hz, 11025 samples, ends at 1/3. The restart drops to -1/3, a step of 2/3,
    // which is above the 0.6 bound.
    const auto out = renderWithTrigger(11025, 2000); // half a cycle at 2 Hz, then restart
    EXPECT_GT(largestStep(out), 0.6f);
    // Without smoothing there is no delay, so the first sample after the trigger is already the
    // cycle's start.
    EXPECT_NEAR(out[11025], -1.0f / 3.0f, 1e-4f);
}

TEST_F(ToneTovrelTest, SmoothedRetriggerIsContinuousAndLandsOnTheDelayedRestart)
{
    const auto out = renderWithTrigger(11025, 4000);
    EXPECT_LT(largestStep(out), 0.006f);
    // 6 ms after the trigger the restarted wave comes out of the delay, from its start.
    for (int k = 0; k < 3000; ++k)
    {
        // Sample k after the delayed restart lies k × 2 / 44100 into the cycle, since 2 Hz
        // advances the phase by 2/44100 per sample.
        const auto sample = static_cast<std::size_t>(11025 + 265 + k);
        ASSERT_NEAR(out[sample], wave.valueAt(k * 2.0 / 44100.0), 1e-4) << k;
    }
}

TEST_F(ToneTovrelTest, RetriggersInQuickSuccessionAreContinuous)
{
    render(voice.smoothingLatency());
    auto out = render(10000, 256);
    // Most gaps are shorter than the 265-sample delay, so new restarts arrive while earlier
    // bridges are still playing out.
    for (int gap : {40, 130, 7, 300, 1})
    {
        voice.noteOn({});
        const auto next = render(gap, 256);
        out.insert(out.end(), next.begin(), next.end());
    }
    const auto tail = render(2000, 256);
    out.insert(out.end(), tail.begin(), tail.end());
    EXPECT_LT(largestStep(out), 0.006f);
}

TEST_F(ToneTovrelTest, OneShotRestartAfterItsEndIsContinuous)
{
    set(speedType, 2);
    set(endPhase, 0.6f);
    // At 2 Hz the one-shot reaches phase 0.6 after 0.6 × 22050 = 13230 samples, well within the
    // 30000 rendered.
    auto out = renderWithTrigger(100, 30000); // plays its cycle to 0.6 and holds
    voice.noteOn({});
    const auto again = render(3000);
    out.insert(out.end(), again.begin(), again.end());
    EXPECT_FALSE(voice.getOscillator().isStopped());
    EXPECT_LT(largestStep(out), 0.01f);
}

TEST_F(ToneTovrelTest, HostSyncedIgnoresTriggersAndIsNotDelayed)
{
    set(speedType, 0);
    const auto smoothed = renderWithTrigger(3000, 3000);
    EXPECT_TRUE(triggerIndicator.getValue());

    AudioMathInstance plainInstance{44100.0};
    BoolState off{false};
    // This voice has its own math instance, smoothing off and no note-on, and writes the same
    // modulation port. Output equal to the first voice's, bit for bit, shows that host sync adds
    // no delay and ignores the trigger.
    ToneTovrel plain{plainInstance.provider,
                     {quality, input, modulation, mix, bandFrequency, output, loopLength, speedType, off,
                      bandOn, bandSolo, triggerIndicator, wave.data, endPhase}};
    std::vector<float> unsmoothed;
    for (int n = 0; n < 6000; n += 300)
    {
        plain.process(300);
        for (int i = 0; i < 300; ++i)
            unsmoothed.push_back(modulation.samples[modulation.varying ? i : 0]);
    }
    EXPECT_EQ(smoothed, unsmoothed);
}

TEST_F(ToneTovrelTest, SwitchingTheSmoothingOnDelaysTheRecentModulation)
{
    set(triggerSmoothing, false);
    const auto before = render(5000, 300);
    set(triggerSmoothing, true);
    const auto after = render(1000, 300);
    // The delay line filled up while smoothing was off, so switching it on replays the last 265
    // samples already rendered.
    for (std::size_t i = 0; i < 265; ++i)
        ASSERT_EQ(after[i], before[before.size() - 265 + i]) << i;
    auto all = before;
    // Removing the replayed samples from the end of before joins the two runs into one continuous
    // curve.
    all.erase(all.end() - 265, all.end());
    all.insert(all.end(), after.begin(), after.end());
    EXPECT_LT(largestStep(all), 0.001f);
}

TEST_F(ToneTovrelTest, EveryNoteOnFlipsTheTriggerIndicator)
{
    voice.noteOn({});
    EXPECT_TRUE(triggerIndicator.getValue());
    voice.noteOn({});
    EXPECT_FALSE(triggerIndicator.getValue());
}

TEST_F(ToneTovrelTest, ConstantWaveRestartsAtItsLevel)
{
    wave.set({{0, 0.5f, soft}});
    const auto out = renderWithTrigger(3000, 3000);
    for (float value : out)
        ASSERT_FLOAT_EQ(value, 0.5f);
}

TEST_F(ToneTovrelTest, OutputIsTheInputTimesTheGain)
{
    // Gets past the 265 silent samples of the fresh delay line before the block that is checked.
    render(1000);
    voice.process(512);
    for (int i = 0; i < 512; ++i)
        ASSERT_FLOAT_EQ(output.left[i], TovrelModulation::gain(modulation.samples[i], 1.0f));
}

TEST_F(ToneTovrelTest, ResetStopsTheWaveAndForgetsTheDelay)
{
    render(5000);
    voice.noteOn({});
    render(100);
    voice.reset();
    render(1);
    // A looping type starts again from the start of the cycle; the delay line was silent.
    EXPECT_FALSE(voice.getOscillator().isStopped());
    // Zero comes from the cleared delay line, not from the wave, whose start is -1/3.
    EXPECT_EQ(modulation.samples[0], 0.0f);
}

TEST_F(ToneTovrelTest, NothingIsAllocatedWhileRendering)
{
    set(bandOn, true);
    render(2000);
    AllocationCounter allocations;
    for (int round = 0; round < 50; ++round)
    {
        set(speedType, round % 5);
        set(triggerSmoothing, round % 3 != 0);
        voice.noteOn({});
        for (int segment = 0; segment < 4; ++segment)
            voice.process(173);
    }
    EXPECT_EQ(allocations.count(), 0);
}
