/*
 * Tests how OscilloscopeProcessor folds audio into the pictures of three OscilloscopeBuffer
 * layers. The fixture adds each buffer as a layer, gives the processor a WaveOsc whose one-shot
 * flag selects the mode, and opens the editor. write then feeds a left ramp and a constant right
 * channel in 512-sample segments, calling setTimeBase with a phase from cyclePhase before each
 * one. The expected counts show 382 entries per cycle, and the tests check how many entries are
 * valid, where the write index stands, and which calls clear, freeze or stop a picture.
 */
#include "audio/OscilloscopeProcessor.h"

#include "AudioMathInstance.h"
#include "audio/OscilloscopeBuffer.h"
#include "audio/WaveOsc.h"
#include "state/WaveData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class OscilloscopeProcessorTest : public ::testing::Test
{
protected:
    OscilloscopeProcessorTest()
    {
        for (auto& buffer : buffers)
            oscilloscope.addLayer(buffer);
        oscilloscope.setOscillator(oscillator);
        // Index 1 is the open editor; the processor writes nothing while the index is 0.
        editorOpen.setIndex(1, {});
    }

    // Writes `numSamples` of a loop at `frequency` into every layer in segments of 512, the left channel
    // a ramp from 0 to 1 over one cycle and the right channel constant; `start` counts from the restart.
    void write(int start, int numSamples, double frequency, bool oneShot = false)
    {
        // Samples per cycle, e.g. 88200 at 0.5 Hz.
        const double cycleSamples = 44100.0 / frequency;
        for (int offset = 0; offset < numSamples; offset += 512)
        {
            const int n = std::min(512, numSamples - offset);
            // Cycles done at the segment's first sample, passed to cyclePhase as both progress and
            // phase.
            const double cycles = (start + offset) / cycleSamples;
            oscillator.setOneShot(oneShot);
            oscilloscope.setTimeBase(frequency, OscilloscopeProcessor::cyclePhase(oneShot, cycles, cycles));
            Port<512, 2> port;
            for (int i = 0; i < n; ++i)
            {
                const double t = (start + offset + i) / cycleSamples;
                // Keeping only the fractional part restarts the ramp at every cycle.
                port.left[i] = static_cast<float>(t - std::floor(t));
                port.right[i] = -0.5f;
            }
            port.varying = true;
            // Each layer gets the same port, so all three pictures should match.
            for (int layer = 0; layer < 3; ++layer)
                oscilloscope.writeLayer(layer, port, n);
        }
    }

    int validEntries(int layer, int channel = 0) const
    {
        int count = 0;
        // Counts only entries whose valid field is exactly 1, over the whole column array.
        for (int i = 0; i < OscilloscopeBuffer::columnCount; ++i)
            count += buffers[layer].read(channel, i).valid == 1.0f ? 1 : 0;
        return count;
    }

    AudioMathInstance instance{44100.0};
    // The voice's oscillator; only its one-shot flag matters to the pictures.
    EnumState<WaveOscQuality> quality{WaveOscQuality::Cubic};
    Port<512, 1> modulation;
    WaveData wave;
    FloatState endPhase{1.0f};
    WaveOsc oscillator{instance.provider, quality, modulation, wave, endPhase};
    OscilloscopeBuffer buffers[3];
    BoolState editorOpen{false};
    OscilloscopeProcessor oscilloscope{instance.provider, editorOpen};
};
} // namespace

TEST_F(OscilloscopeProcessorTest, OneLoopCycleFillsEveryEntryInOrder)
{
    // 120 BPM, one bar: 0.5 Hz, about 231 samples per entry.
    write(0, 88200, 0.5);
    for (int layer = 0; layer < 3; ++layer)
    {
        // One full cycle of 88200 samples marks all 382 entries valid on both channels.
        EXPECT_EQ(validEntries(layer, 0), 382);
        EXPECT_EQ(validEntries(layer, 1), 382);
    }
    // Entries 0 and 1 are skipped; at entry i the ramp's maximum lies within 2.5 entries of i /
    // 382.
    for (int i = 2; i < 382; ++i)
    {
        const auto entry = buffers[0].read(0, i);
        EXPECT_NEAR(entry.max, i / 382.0f, 2.5f / 382.0f) << i;
        EXPECT_LE(entry.min, entry.max);
        // The right channel's constant -0.5 shows as the minimum.
        EXPECT_EQ(buffers[0].read(1, i).min, -0.5f);
    }
    EXPECT_FLOAT_EQ(buffers[0].getFrequency(), 0.5f);
}

TEST_F(OscilloscopeProcessorTest, WriteIndexFollowsTheCycleAndStaysWithinTheArrays)
{
    write(0, 44100, 0.5);
    // Half a cycle, 44100 of 88200 samples, puts the write index near 382 / 2 = 191.
    EXPECT_NEAR(buffers[0].getWriteIndex(), 191, 1);
    const float fraction = buffers[0].getScrollOffset();
    EXPECT_GE(fraction, 0.0f);
    EXPECT_LT(fraction, 1.0f);

    // A cycle shorter than the picture: several entries per sample, the last cycle wins.
    write(0, 512, 200.0);
    // At 200 Hz a cycle is 220.5 samples, so each sample spans about 1.73 entries and one segment
    // of 512 covers all 382.
    EXPECT_EQ(validEntries(0), 382);
    EXPECT_LE(buffers[0].getWriteIndex(), OscilloscopeBuffer::columnCount);
}

TEST_F(OscilloscopeProcessorTest, OpeningTheEditorAndRestartsClearThePictures)
{
    write(0, 88200, 0.5);
    editorOpen.setIndex(0, {});
    write(0, 512, 0.5);
    EXPECT_EQ(validEntries(0), 382) << "closed editor: nothing written, nothing cleared";

    editorOpen.setIndex(1, {});
    write(0, 512, 0.5);
    // After the clear, 512 samples at about 231 per entry reach only two or three entries.
    EXPECT_LE(validEntries(0), 4) << "reopening cleared the picture";

    write(512, 44100, 0.5);
    oscilloscope.restart();
    write(0, 512, 0.5);
    EXPECT_LE(validEntries(1), 4) << "a restart cleared the picture";

    // The reset touches layer 2 alone; samples 512 to 1024 refill at most about six of its
    // entries, while layer 1 keeps what it had.
    oscilloscope.requestReset(2);
    write(512, 512, 0.5);
    EXPECT_LE(validEntries(2), 6);
    EXPECT_GT(validEntries(1), 2) << "only the layer asked for";
}

TEST_F(OscilloscopeProcessorTest, AConstantPortShowsItsFirstLeftSampleOnBothChannels)
{
    oscilloscope.setTimeBase(0.5, 0.0f);
    Port<512, 2> port;
    // Left 0.3 and right -0.7; the writer reads only the first left value, so both channels show
    // 0.3.
    port.setConstant(0.3f, -0.7f);
    oscilloscope.writeLayer(1, port, 512);
    for (int channel = 0; channel < 2; ++channel)
    {
        // Entry 1 lies inside the roughly 2.2 entries that 512 samples fill from phase 0.
        const auto entry = buffers[1].read(channel, 1);
        EXPECT_EQ(entry.valid, 1.0f) << channel;
        EXPECT_EQ(entry.min, 0.3f) << channel;
        EXPECT_EQ(entry.max, 0.3f) << channel;
    }
    EXPECT_FALSE(port.varying) << "the port itself stays constant";
}

TEST_F(OscilloscopeProcessorTest, WhileFrozenNoLayerIsWrittenResetOrRestarted)
{
    write(0, 44100, 0.5);
    const int valid = validEntries(0);
    const int writeIndex = buffers[0].getWriteIndex();
    const double position = oscilloscope.getLayer(0).getPosition();

    // From here on restart, requestReset and a closed-then-open editor must change nothing, and
    // writes must leave buffers, write index and layer position as they were.
    oscilloscope.setFrozen(true);
    oscilloscope.restart();
    oscilloscope.requestReset(2);
    editorOpen.setIndex(0, {});
    editorOpen.setIndex(1, {});
    write(0, 512, 0.5);
    for (int layer = 0; layer < 3; ++layer)
    {
        EXPECT_FALSE(buffers[layer].isResetRequested()) << layer;
        EXPECT_EQ(validEntries(layer), valid) << layer;
    }
    EXPECT_EQ(buffers[0].getWriteIndex(), writeIndex);
    EXPECT_EQ(oscilloscope.getLayer(0).getPosition(), position);

    oscilloscope.setFrozen(false);
    // Writing resumes at sample 44100, where the frozen picture stopped, so the index moves past
    // its half-cycle value.
    write(44100, 512, 0.5);
    EXPECT_GT(buffers[0].getWriteIndex(), writeIndex) << "the picture goes on where it stood";
}

TEST_F(OscilloscopeProcessorTest, OneShotStopsAtTheEndOfTheCycleUntilTheNextRestart)
{
    oscilloscope.restart();
    // Two one-shot cycles: the picture fills once and the index stops at 382 instead of wrapping.
    write(0, 88200 * 2, 0.5, true);
    EXPECT_EQ(validEntries(0), 382);
    EXPECT_EQ(buffers[0].getWriteIndex(), 382);

    oscilloscope.restart();
    write(0, 512, 0.5, true);
    EXPECT_LE(validEntries(0), 4);
    EXPECT_LE(buffers[0].getWriteIndex(), 4);
}

TEST_F(OscilloscopeProcessorTest, AShortOneShotCycleEndsAfterTheEntryOfItsLastSample)
{
    // 2.75 entries per sample: the cycle's last sample falls on entry 379 (position 379.5).
    oscilloscope.restart();
    // 44100 / f = 382 / 2.75, about 138.9 samples per cycle, so sample 138 is the last one, at 138
    // × 2.75 = 379.5.
    write(0, 512, 2.75 * 44100.0 / 382.0, true);
    EXPECT_EQ(validEntries(0), 382) << "the entries after it hold it";
    // The index stops one past the entry of that last sample.
    EXPECT_EQ(buffers[0].getWriteIndex(), 380);
}

// The voice sets the new mode while it renders the segment, after the time base was taken.
TEST_F(OscilloscopeProcessorTest, TheFirstSegmentAfterSwitchingModesIsFoldedInTheNewMode)
{
    oscilloscope.restart();
    write(0, 88200 * 2, 0.5, true);
    ASSERT_EQ(buffers[0].getWriteIndex(), 382) << "the one-shot picture stands at the end of its cycle";

    Port<512, 2> silence;
    // In looping mode phase 1.0 wraps to a cycle start.
    oscilloscope.setTimeBase(0.5, 1.0f);
    oscillator.setOneShot(false);
    oscilloscope.writeLayer(0, silence, 512);
    EXPECT_LT(buffers[0].getWriteIndex(), 10) << "looping: the picture starts its next cycle";

    // A looping phase of 0.99 would put the picture near entry 378; the one-shot picture instead
    // continues from below 10.
    oscilloscope.setTimeBase(0.5, 0.99f);
    oscillator.setOneShot(true);
    oscilloscope.writeLayer(0, silence, 512);
    EXPECT_LT(buffers[0].getWriteIndex(), 10) << "one-shot: goes on where it stood, not at the looping phase";
}

TEST_F(OscilloscopeProcessorTest, TheLayerDelayShiftsThePictureBack)
{
    oscilloscope.setLayerDelay(265);
    oscilloscope.setTimeBase(0.5, 0.25f);
    Port<512, 2> silence;
    oscilloscope.writeLayer(0, silence, 1);
    // Phase 0.25 less 265 samples at 0.5 / 44100 cycles each, at 382 entries per cycle, plus one
    // written sample's advance: about 94.35 + 0.004.
    const double expected = (0.25 - 265.0 * 0.5 / 44100.0) * 382.0 + 0.5 * 382.0 / 44100.0;
    EXPECT_NEAR(oscilloscope.getLayer(0).getPosition(), expected, 1e-3);
}

TEST(OscilloscopeCyclePhaseTest, OneShotProgressOrTheFractionOfThePhase)
{
    // One-shot: the progress (second argument), here 1.5 capped at 1; looping: the fractional part
    // of the phase (third), with -0.25 wrapping to 0.75.
    EXPECT_FLOAT_EQ(OscilloscopeProcessor::cyclePhase(true, 1.5, 7.25), 1.0f);
    EXPECT_FLOAT_EQ(OscilloscopeProcessor::cyclePhase(true, 0.3, 7.25), 0.3f);
    EXPECT_FLOAT_EQ(OscilloscopeProcessor::cyclePhase(false, 0.3, 7.25), 0.25f);
    EXPECT_FLOAT_EQ(OscilloscopeProcessor::cyclePhase(false, 0.3, -0.25), 0.75f);
}
