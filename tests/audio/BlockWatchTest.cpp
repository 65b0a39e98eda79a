#include "audio/BlockWatch.h"

#include <gtest/gtest.h>

TEST(BlockWatch, IdleOnlyAfterMoreThan1200MsWithoutABlock)
{
    BlockWatch watch;
    watch.blockStarted(10'000);
    EXPECT_FALSE(watch.isIdle(10'000));
    EXPECT_FALSE(watch.isIdle(11'200));
    EXPECT_TRUE(watch.isIdle(11'201));

    // The millisecond counter wraps after about 49 days.
    watch.blockStarted(0xFFFFFF00u);
    EXPECT_FALSE(watch.isIdle(0x00000100u));
    EXPECT_TRUE(watch.isIdle(0xFFFFFF00u + 1201u));
}

TEST(BlockWatch, ReleasedResourcesMakeItIdleOnce)
{
    BlockWatch watch;
    watch.blockStarted(500);
    watch.resourcesReleased();
    EXPECT_TRUE(watch.isIdle(600));
    EXPECT_FALSE(watch.isIdle(700));
}

// The message thread reads the clock, then the stamp: a block may start in between, a millisecond later.
TEST(BlockWatch, ABlockStampedAfterTheClockWasReadIsRunning)
{
    BlockWatch watch;
    EXPECT_TRUE(watch.isIdle(5'000)) << "before the first block";
    watch.blockStarted(5'001);
    EXPECT_FALSE(watch.isIdle(5'000));
    watch.blockStarted(0u);
    EXPECT_FALSE(watch.isIdle(0xFFFFFFFFu)) << "across the wrap";
}

// A host streaming blocks 10 ms apart has paused once none started for two periods and the margin.
TEST(BlockWatch, PausedOnceNoBlockStartedForTwoBlockPeriods)
{
    BlockWatch watch;
    EXPECT_TRUE(watch.hasPaused(1'000)) << "before the first block";
    for (uint32_t start : {1'000u, 1'010u, 1'020u})
        watch.blockStarted(start);
    EXPECT_FALSE(watch.hasPaused(1'020 + 2 * 10 + BlockWatch::lateMarginMs));
    EXPECT_TRUE(watch.hasPaused(1'020 + 2 * 10 + BlockWatch::lateMarginMs + 1));
    EXPECT_FALSE(watch.hasPaused(1'019)) << "a block stamped after the clock was read";

    // The first block after a pause keeps the period the host streamed with.
    watch.blockStarted(9'000);
    EXPECT_TRUE(watch.hasPaused(9'000 + 2 * 10 + BlockWatch::lateMarginMs + 1));
}
