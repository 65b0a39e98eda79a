/*
 * Checks that edit modes map to pen indexes clamped to the pen list, that every pen's curve runs
 * from u 0 at v 0 to u 1, and that an empty pen list falls back to the built-in pens.
 */
#include "wave_editor/PenProvider.h"

#include <gtest/gtest.h>

TEST(PenProvider, EveryEditModePicksAPenAndBeyondTheListTheLast)
{
    PenProvider const pens;
    ASSERT_GE(pens.size(), 1);
    // Edit mode m picks index m − 1, clamped to the list: modes −3, 0 and 1 all pick 0, mode 2
    // picks 1, and any mode from size() up picks the last pen.
    for (auto const& [editMode, index] : std::vector<std::pair<int, int>>{
             {-3, 0}, {0, 0}, {1, 0}, {2, 1}, {pens.size(), pens.size() - 1}, {1000, pens.size() - 1}})
        EXPECT_EQ(pens.indexFor(editMode), index) << editMode;
    for (int number = 1; number <= pens.size(); ++number)
    {
        auto const& points = pens.penFor(number).getControlPoints();
        ASSERT_GE(points.size(), 2u) << number;
        EXPECT_EQ(points.front().u, 0.0f) << number;
        EXPECT_EQ(points.front().v, 0.0f) << number;
        EXPECT_EQ(points.back().u, 1.0f) << number;
    }
    EXPECT_EQ(PenProvider(std::vector<WavePen>{}).size(), pens.size()) << "an empty list gets our own pens";
}
