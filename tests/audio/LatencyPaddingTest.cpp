/*
 * Checks findLatencyPadding, which gives the extra samples that make a latency come back unchanged
 * after conversion to seconds and back. Zero and negative latencies get no padding.
 */
#include "audio/LatencyPadding.h"

#include <gtest/gtest.h>

TEST(LatencyPadding, AddsTheFirstCountThatSurvivesTheRoundTripThroughSeconds)
{
    struct Case
    {
        int latency;
        double sampleRate;
        int extra;
    };
    // 15 / 44100 * 44100 truncates to 14; 16 comes back exactly.
    for (const auto& c : {Case{15, 44100.0, 1}, Case{1000, 44100.0, 0}, Case{0, 44100.0, 0},
                          Case{-3, 44100.0, 0}, Case{768, 48000.0, 0}})
    {
        SCOPED_TRACE(c.latency);
        const int extra = findLatencyPadding(c.latency, c.sampleRate);
        EXPECT_EQ(extra, c.extra);
    }
}

TEST(LatencyPadding, EveryLatencyAtCommonRatesSurvivesTheRoundTrip)
{
    for (double rate : {22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0})
        for (int latency = 1; latency < 4000; ++latency)
        {
            const int reported = latency + findLatencyPadding(latency, rate);
            // Dividing and then multiplying in double can land just under the integer, and the
            // cast truncates, so this is the round trip that must hold.
            ASSERT_EQ(static_cast<int>(reported / rate * rate), reported) << latency << " at " << rate;
        }
}
