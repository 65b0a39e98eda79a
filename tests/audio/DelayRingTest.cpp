/*
 * Checks a DelayRing against a plain reference delay line. A signal is built block by block: each
 * block is either delayed in place or, for constant blocks, read from the past and then recorded,
 * and every output sample must match the reference. Afterwards every distance from 1 to the ring's
 * size must read back the right past sample. A second test checks that clear and resize leave only
 * silence.
 */
#include "audio/DelayRing.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
// A ring of size samples fed block by block gives, at every delay up to its size, what a sample-by-sample
// delay line over the whole signal (silent before its start) gives.
struct Feed
{
    int size;
    int delay;
    std::vector<int> blocks;
    bool constantBlocks;
};

// Reference delay line: the sample at index minus delay, or silence before the signal starts. With
// delay 7, indices 0 to 6 give 0.0f and index 9 gives sample 2.
float delayedSample(const std::vector<float>& signal, int index, int delay)
{
    return index >= delay ? signal[static_cast<std::size_t>(index - delay)] : 0.0f;
}
} // namespace

TEST(DelayRing, DelaysAsASampleBySampleLineForEveryBlockSize)
{
    std::minstd_rand random(5);
    std::uniform_real_distribution<float> level(-1.0f, 1.0f);
    for (const auto& feed :
         {Feed{1024, 768, {512, 512, 300, 77, 512}, false}, Feed{1024, 1024, {512, 1, 0, 700, 512}, false},
          Feed{8, 7, {512, 3, 9, 512}, false}, Feed{8, 1, {5, 1300, 2}, false},
          Feed{512, 288, {256, 512, 100, 512}, true}, Feed{16, 0, {40, 3}, false}})
    {
        SCOPED_TRACE(testing::Message() << "size " << feed.size << " delay " << feed.delay);
        DelayRing ring;
        ring.resize(feed.size);
        std::vector<float> signal;
        for (int n : feed.blocks)
        {
            const int start = static_cast<int>(signal.size());
            const float value = level(random);
            std::vector<float> block;
            for (int i = 0; i < n; ++i)
                block.push_back(feed.constantBlocks ? value : level(random));
            signal.insert(signal.end(), block.begin(), block.end());
            if (feed.constantBlocks)
            {
                std::vector<float> out(block.size());
                // Only the first delay samples of a constant block lie in earlier blocks. With
                // delay 288, a 512-sample block reads 288 from the past and a 100-sample block
                // reads all 100.
                const int fromPast = std::min(feed.delay, n);
                ring.readPast(out.data(), fromPast, feed.delay);
                for (int i = 0; i < fromPast; ++i)
                    ASSERT_EQ(out[static_cast<std::size_t>(i)], delayedSample(signal, start + i, feed.delay))
                        << i;
                // The block is recorded only after the read, so the read above still sees only
                // samples from before this block.
                ring.recordConstant(value, n);
                continue;
            }
            ring.delay(block.data(), n, feed.delay);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(block[static_cast<std::size_t>(i)],
                          feed.delay == 0 ? signal[static_cast<std::size_t>(start + i)]
                                          : delayedSample(signal, start + i, feed.delay))
                    << start + i;
        }
        // Whatever delay is asked next reads the samples that really came that long ago.
        const int end = static_cast<int>(signal.size());
        // Distances run from 1 up to the ring's size, and each must give the sample that far back
        // from the signal's end.
        for (int ago = 1; ago <= feed.size; ++ago)
            ASSERT_EQ(ring.past(ago), delayedSample(signal, end, ago)) << ago;
    }
}

TEST(DelayRing, ClearAndResizeStartSilent)
{
    DelayRing ring;
    ring.resize(4);
    ring.recordConstant(0.5f, 3);
    ring.clear();
    for (int ago = 1; ago <= 4; ++ago)
        EXPECT_EQ(ring.past(ago), 0.0f);
    ring.recordConstant(0.5f, 3);
    ring.resize(8);
    EXPECT_EQ(ring.size(), 8);
    for (int ago = 1; ago <= 8; ++ago)
        EXPECT_EQ(ring.past(ago), 0.0f);
}
