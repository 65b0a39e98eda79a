/*
 * Checks that a WaveAudioMath registered with an AudioMath takes its phase step and its reference
 * span in samples from the rate the AudioMath was last prepared with.
 */
#include "audio/WaveAudioMath.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

TEST(WaveAudioMath, MovesAWaveByItsFrequencyOverTheCurrentRate)
{
    ServiceProvider provider;
    AudioMath math(provider);
    math.prepare(4096, 44100.0);
    WaveAudioMath waveMath(math, WaveAudioMath::tableSpanSeconds);
    EXPECT_TRUE(math.contains(&waveMath));
    EXPECT_DOUBLE_EQ(WaveAudioMath::tableSpanSeconds, 0.18575963718820862);
    EXPECT_DOUBLE_EQ(waveMath.getReferenceSpan(), WaveAudioMath::tableSpanSeconds);
    EXPECT_DOUBLE_EQ(waveMath.getReferenceSpanSamples(), 8192.0) << "one table at 44.1 kHz";
    EXPECT_DOUBLE_EQ(waveMath.cyclesPerSample(2.0), 2.0 / 44100.0);

    // The same waveMath object now answers for 48 kHz, with nothing rebuilt between the two
    // prepare calls.
    math.prepare(4096, 48000.0);
    EXPECT_DOUBLE_EQ(waveMath.cyclesPerSample(2.0), 2.0 / 48000.0);
    EXPECT_DOUBLE_EQ(waveMath.getReferenceSpanSamples(), WaveAudioMath::tableSpanSeconds * 48000.0);
}
