/*
 * Tests how OscControllerBeatRetriggered sets a WaveOsc's rate and phase from the host position.
 * The fixture builds a 48 kHz AudioMathInstance, a WaveOsc that reads a TestWave into a
 * one-channel port, and the controller, which reads the loop-length and speed-type states. hostAt
 * feeds AudioMath a playing position for the next block. Each test then calls controller.render
 * and inspects the oscillator: host-synced phase, a freely running retriggered loop (type 1), a
 * one-shot that stops (type 2), and an unknown type (7).
 */
#include "AudioMathInstance.h"
#include "TestWave.h"
#include "audio/OscControllerBeatRetriggered.h"
#include "audio/WaveOsc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;

class OscControllerBeatTest : public ::testing::Test
{
protected:
    void setLoopLength(int value)
    {
        // Casts a plain index to the enum so that cases can loop over integers.
        loopLength.getModifier().setValue(static_cast<Defs::LfoLength>(value), StateUpdateContext{});
    }
    void setSpeedType(int value)
    {
        speedType.getModifier().setValue(static_cast<OscControllerBeatRetriggeredSpeedType>(value),
                                         StateUpdateContext{});
    }

    // The host plays at `ppq` for the next block of numSamples.
    void hostAt(double ppq, int numSamples, double bpm = 120.0)
    {
        PositionInfo info;
        info.setIsPlaying(true);
        info.setBpm(bpm);
        info.setPpqPosition(ppq);
        instance.math.updateFromPlayHead(info, numSamples, {});
    }

    AudioMathInstance instance{48000.0};
    Port<512, 1> port;
    TestWave wave{duckingPoints()};
    FloatState endPhase{1.0f};
    EnumState<WaveOscQuality> quality{WaveOscQuality::Cubic};
    // Declared after the port, wave and states it is built from, since members initialise in
    // declaration order.
    WaveOsc osc{instance.provider, quality, port, wave.data, endPhase};
    EnumState<Defs::LfoLength> loopLength{Defs::LfoLength::Quarter};
    EnumState<OscControllerBeatRetriggeredSpeedType> speedType{
        OscControllerBeatRetriggeredSpeedType::HostSync};
    // Likewise built after loopLength and speedType, which it reads on each render.
    OscControllerBeatRetriggered controller{instance.provider, loopLength, speedType};
};
} // namespace

TEST_F(OscControllerBeatTest, HostSyncedRateAndPhase)
{
    struct Case
    {
        int loopLength;
        double hertz;
        double phase;
    };
    // At 120 bpm a quarter note lasts half a second; the host stands at 5.3 quarter notes.
    for (const auto& c : {Case{0, 4.0, 0.6}, Case{1, 2.0, 0.3}, Case{2, 1.0, 0.65}, Case{3, 0.5, 0.325}})
    {
        SCOPED_TRACE(c.loopLength);
        setLoopLength(c.loopLength);
        hostAt(5.3, 256);
        controller.render(osc, 256, 0);
        EXPECT_DOUBLE_EQ(osc.getFrequency(), c.hertz);
        EXPECT_NEAR(osc.getSegmentStartPhase(), c.phase, 1e-12);
        EXPECT_FALSE(controller.isRetriggered());
    }
}

TEST_F(OscControllerBeatTest, HostPositionOfTheSegmentItselfLatencyBack)
{
    hostAt(8.0, 512);
    instance.math.advance(200); // a segment split at sample 200 of the block
    // At 2 Hz each sample moves the quarter-note loop on by 2 / 48000 cycles, and ppq 8.0 sits on
    // a cycle start.
    const double perSample = 2.0 / 48000.0;
    controller.render(osc, 100, 0);
    EXPECT_NEAR(osc.getSegmentStartPhase(), 200 * perSample, 1e-9);
    // A third argument of 150 takes the phase 150 samples earlier: 200 - 150 = 50 samples past the
    // beat.
    controller.render(osc, 100, 150);
    EXPECT_NEAR(osc.getSegmentStartPhase(), 50 * perSample, 1e-9);
}

TEST_F(OscControllerBeatTest, RetriggeredTypesRunFreelyAtTheLoopRate)
{
    setSpeedType(1);
    hostAt(5.3, 512);
    // Never triggered: the first segment starts it from phase 0.
    controller.render(osc, 512, 0);
    EXPECT_TRUE(controller.isRetriggered());
    EXPECT_FALSE(osc.isOneShot());
    EXPECT_DOUBLE_EQ(osc.getSegmentStartPhase(), 0.0);
    // The first rendered sample is the wave at phase 0, not at the host's 5.3.
    EXPECT_EQ(port.samples[0], wave.valueAt(0.0));
    // The jump to ppq 99 and the new tempo change only the rate, 90 / 60 = 1.5 Hz; the phase
    // carries on from the first block's 512 samples at 2 Hz.
    hostAt(99.0, 512, 90.0);
    controller.render(osc, 512, 0);
    EXPECT_DOUBLE_EQ(osc.getFrequency(), 1.5);
    EXPECT_NEAR(osc.getSegmentStartPhase(), 512 * 2.0 / 48000.0, 1e-12);
}

TEST_F(OscControllerBeatTest, FinishedOneShotIgnoresTheHost)
{
    setSpeedType(2);
    osc.setPhase(0.0);
    osc.start();
    // At 2 Hz a 512-sample block covers about 0.021 cycles, so 60 blocks exceed one cycle; the
    // loop ends early once the oscillator stops.
    for (int block = 0; block < 60 && !osc.isStopped(); ++block)
    {
        hostAt(block * 0.1, 512);
        controller.render(osc, 512, 0);
    }
    ASSERT_TRUE(osc.isStopped());
    const float held = osc.getLastValue();
    // At 60 bpm the quarter-note loop is 1 Hz.
    hostAt(3.7, 512, 60.0);
    controller.render(osc, 512, 0);
    EXPECT_TRUE(osc.isStopped());
    // A stopped oscillator writes a constant port holding its last value.
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], held);
    EXPECT_DOUBLE_EQ(osc.getFrequency(), 1.0); // the rate still follows the tempo
    // Switching to a looping type restarts it.
    setSpeedType(1);
    controller.render(osc, 512, 0);
    EXPECT_FALSE(osc.isStopped());
}

TEST_F(OscControllerBeatTest, UnknownSpeedTypeLeavesThePhase)
{
    setSpeedType(7);
    osc.start();
    osc.setPhase(0.4);
    hostAt(5.3, 64);
    // Type 7 neither syncs the phase to ppq 5.3 nor retriggers, so the phase set by hand survives.
    controller.render(osc, 64, 0);
    EXPECT_DOUBLE_EQ(osc.getSegmentStartPhase(), 0.4);
    EXPECT_FALSE(controller.isRetriggered());
}
