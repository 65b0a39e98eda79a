/*
 * Tests TipScrollCycle timing with a blend of 15, 17 milliseconds per pixel and a 1500 millisecond
 * delay: start sets up the phases, and advanceTo returns the position at a clock time. For 200
 * pixels of overflow the cycle is 2 * 1500 of delay, three 255 ms phases of 15 * 17, and a 3400 ms
 * scroll of 200 * 17, making 7165 ms before it starts over. It also checks a backwards clock and
 * that any style values give a finite cycle.
 */
#include "ui/elements/TipScrollCycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace
{
constexpr int blend = 15;
constexpr int step = 17;
constexpr int delay = 1500;
constexpr std::int64_t startTime = 1'000'000;

TipScrollCycle startedCycle(int overflow)
{
    TipScrollCycle cycle;
    cycle.start(blend, step, overflow, delay, startTime);
    return cycle;
}
} // namespace

TEST(TipScrollCycle, PhasesOfATextTwoHundredPixelsTooWide)
{
    auto cycle = startedCycle(200);
    EXPECT_EQ(cycle.getCycleLength(), 2 * 1500 + 3 * 255 + 3400);
    EXPECT_EQ(cycle.startPosition(), (TipScrollPosition{0, 0, 15}));
    struct Case
    {
        std::int64_t at;
        TipScrollPosition expected;
    };
    // The second value rises over 1500 to 1755 ms, and the first falls from -1 at 2010 to -200 at
    // 5409. The third value falls over 5410 to 5665 ms, and 7165 is the start again.
    for (const Case& c :
         {Case{0, {0, 0, 15}}, Case{1499, {0, 0, 15}}, Case{1500, {0, 1, 15}}, Case{1600, {0, 6, 15}},
          Case{1754, {0, 15, 15}}, Case{1755, {0, 15, 15}}, Case{2010, {-1, 15, 15}},
          Case{4000, {-118, 15, 15}}, Case{5409, {-200, 15, 15}}, Case{5410, {-200, 15, 15}},
          Case{5427, {-200, 15, 14}}, Case{5664, {-200, 15, 1}}, Case{5665, {-200, 15, 0}},
          Case{7164, {-200, 15, 0}}, Case{7165, {0, 0, 15}}, Case{7165 + 4000, {-118, 15, 15}}})
    {
        SCOPED_TRACE(c.at);
        // A fresh cycle for each case, so each time is reached in a single jump.
        auto fresh = startedCycle(200);
        EXPECT_EQ(fresh.advanceTo(startTime + c.at), c.expected);
    }
    // Ticks in small steps land where one jump does, across the end of the cycle.
    for (std::int64_t t = 0; t <= 7165 + 4000; t += 17)
        cycle.advanceTo(startTime + t);
    // The last tick is 656 * 17 = 11152, which wraps to 3987.
    EXPECT_EQ(cycle.getCyclePosition(), (7165 + 4000) / 17 * 17 % 7165);
}

TEST(TipScrollCycle, AClockGoingBackwardsCountsAsNoTime)
{
    auto cycle = startedCycle(200);
    cycle.advanceTo(startTime + 1000);
    EXPECT_EQ(cycle.advanceTo(startTime - 50'000), (TipScrollPosition{0, 0, 15}));
    EXPECT_EQ(cycle.getCyclePosition(), 1000);
    // Time counts on from the earlier clock reading, so 600 more gives 1600.
    cycle.advanceTo(startTime - 50'000 + 600);
    EXPECT_EQ(cycle.getCyclePosition(), 1600);
}

TEST(TipScrollCycle, AnyStyleValuesGiveAFiniteCycle)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case
    {
        int blend, step, overflow, delay;
        // None: too long to matter, as long as it is finite.
        std::optional<std::int64_t> length;
    };
    // A step of 0 or below acts as 1, and a negative blend or delay acts as 0, giving 2 * 1500 + 3
    // * 15 + 200 = 3245 and 17 * 200 = 3400. No overflow gives a length of 0.
    for (const Case& c :
         {Case{15, 0, 200, 1500, 2 * 1500 + 3 * 15 + 200}, Case{15, -17, 200, 1500, 3245},
          Case{-15, 17, 200, -1500, 17 * 200}, Case{least, least, 1, least, 1}, Case{0, 1, 0, 0, 0},
          Case{-1, 17, -5, -1, 0}, Case{most, most, most, most, std::nullopt}})
    {
        SCOPED_TRACE(testing::Message() << c.blend << " " << c.step << " " << c.overflow << " " << c.delay);
        TipScrollCycle cycle;
        cycle.start(c.blend, c.step, c.overflow, c.delay, 0);
        const std::int64_t length = cycle.getCycleLength();
        if (c.length.has_value())
            EXPECT_EQ(length, *c.length);
        else
            EXPECT_GT(length, std::int64_t{1} << 60);
        EXPECT_EQ(cycle.isScrolling(), length > 0);
        for (const std::int64_t now :
             {std::int64_t{1}, std::int64_t{most}, std::numeric_limits<std::int64_t>::max()})
        {
            cycle.advanceTo(now);
            // A cycle that does not scroll stays at -1, and one that does stays within 0 to its
            // length.
            EXPECT_GE(cycle.getCyclePosition(), length > 0 ? 0 : -1);
            EXPECT_LT(cycle.getCyclePosition(), std::max<std::int64_t>(length, 0));
        }
    }
}
