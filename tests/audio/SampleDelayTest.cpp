/*
 * Tests SampleDelay on a two-channel port of 512 frames with a capacity of 8. The fixture feeds a
 * rising ramp left and its negative right, processes in place, and compares the left output with
 * ramps in which samples from before the start read as zero.
 */
#include "audio/SampleDelay.h"

#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{
class SampleDelayTest : public ::testing::Test
{
protected:
    // Feeds 0, 1, 2, ... through the left channel and the negatives through the right.
    std::vector<float> feed(int numSamples)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            // next keeps the ramp continuous across calls.
            port.left[i] = static_cast<float>(next + i);
            port.right[i] = -static_cast<float>(next + i);
        }
        port.varying = true;
        next += numSamples;
        delay.process(numSamples);
        return {port.left, port.left + numSamples};
    }

    std::vector<float> ramp(int from, int count, int silentBelow = 0)
    {
        std::vector<float> result;
        for (int v = from; v < from + count; ++v)
            result.push_back(v < silentBelow ? 0.0f : static_cast<float>(v));
        return result;
    }

    ServiceProvider provider;
    Port<512, 2> port;
    SampleDelay delay{provider, &port, 8};
    int next = 0;
};
} // namespace

TEST_F(SampleDelayTest, DelayZeroPassesButRecordsForALaterDelay)
{
    EXPECT_EQ(feed(10), ramp(0, 10));
    delay.setDelays(3);
    // Inputs are 10 to 14, but three samples of delay read 7, 8 and 9 first.
    EXPECT_EQ(feed(5), ramp(7, 5));
    EXPECT_EQ(port.right[0], -7.0f);
}

TEST_F(SampleDelayTest, DelayEqualToTheCapacityWorks)
{
    ASSERT_EQ(delay.getCapacity(), 8);
    delay.setDelays(8);
    EXPECT_EQ(feed(20), ramp(-8, 20, 0));
    delay.setDelays(100);
    EXPECT_EQ(delay.getDelay(0), 8);
}

TEST_F(SampleDelayTest, ChannelsHaveTheirOwnDelays)
{
    delay.setDelay(0, 2);
    delay.setDelay(1, 5);
    feed(12);
    EXPECT_EQ(port.left[11], 9.0f);
    EXPECT_EQ(port.right[11], -6.0f);
}

TEST_F(SampleDelayTest, AConstantPortIsExpandedBeforeDelaying)
{
    delay.setDelays(1);
    port.setConstant(0.5f, -0.5f);
    delay.process(4);
    EXPECT_TRUE(port.varying);
    EXPECT_EQ(std::vector<float>(port.left, port.left + 4), (std::vector<float>{0.0f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(port.right[3], -0.5f);
}

TEST_F(SampleDelayTest, ResizeAndClearStartSilent)
{
    delay.setDelays(4);
    feed(16);
    delay.clear();
    EXPECT_EQ(feed(6), (std::vector<float>{0, 0, 0, 0, 16, 17}));
    delay.resize(20);
    // Asking for 20 yields a capacity of 32.
    EXPECT_EQ(delay.getCapacity(), 32);
    EXPECT_EQ(feed(6), (std::vector<float>{0, 0, 0, 0, 22, 23}));
}
