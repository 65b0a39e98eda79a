/*
 * Checks that FilterAudioMath registers with the AudioMath it is built on, follows the sample rate
 * of every later prepare, and takes its one-pole gain from TriggerMath at that rate.
 */
#include "audio/FilterAudioMath.h"

#include "audio/AudioMath.h"
#include "audio/TriggerMath.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

TEST(FilterAudioMath, FollowsTheTransportsRateFromTheMomentItJoins)
{
    ServiceProvider provider;
    AudioMath math(provider);
    math.prepare(512, 44100.0);
    FilterAudioMath filterMath(math);
    EXPECT_TRUE(math.contains(&filterMath)) << "the attach call";
    EXPECT_FLOAT_EQ(filterMath.getSampleRate(), 44100.0f) << "the rate of the moment";
    math.prepare(512, 96000.0);
    EXPECT_FLOAT_EQ(filterMath.getSampleRate(), 96000.0f) << "every change";

    for (const float cutoff : {0.0f, 0.2f, 0.8f, 1.0f})
        EXPECT_FLOAT_EQ(filterMath.onePoleGain(cutoff),
                        TriggerMath::onePoleGain(TriggerMath::frequencyOf(cutoff), 96000.0f))
            << cutoff;
    // Near Nyquist the prewarp is held short of it.
    const float g = std::tan(TriggerMath::pi * 0.4999f);
    // At 22050 Hz the top cutoff is expected to land on that limit, so the gain is g over 1 plus
    // g, with g the tangent at 0.4999 of pi.
    math.prepare(512, 22050.0);
    EXPECT_FLOAT_EQ(filterMath.onePoleGain(1.0f), g / (1.0f + g));
}
