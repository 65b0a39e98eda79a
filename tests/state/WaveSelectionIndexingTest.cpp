/*
 * Tests the free functions that maintain WaveSelectionData::pointIndex, a map from point pointer
 * to selection number. sortIndexVector moves a point's number to another point, drops the entry
 * when the target is null, and keeps an existing number on a target that already has one.
 * mergeIndexSelections renumbers the points in a span and leaves the entries outside it alone.
 */
#include "state/WaveSelectionIndexing.h"
#include "state/WaveSelectionData.h"

#include <gtest/gtest.h>

namespace
{
// Each point is a separate shared object, so the map keys are distinct addresses.
WaveStateModel::Points makePoints(int count)
{
    WaveStateModel::Points points;
    for (int i = 0; i < count; ++i)
        points.push_back(std::make_shared<WavePoint const>(WavePoint{i, 0.0f, 1}));
    return points;
}
} // namespace

TEST(WaveSelectionIndexing, SortIndexVectorMovesTheNumberToTheNewPoint)
{
    auto const points = makePoints(3);
    auto const* a = points[0].get();
    auto const* b = points[1].get();
    auto const* c = points[2].get();
    WaveSelectionData selection;
    selection.pointIndex = {{a, 4}, {c, 9}};

    // Moving a point onto itself changes nothing.
    sortIndexVector(selection, a, a);
    EXPECT_EQ(selection.pointIndex, (std::map<WavePoint const*, int>{{a, 4}, {c, 9}}));

    sortIndexVector(selection, a, b);
    EXPECT_EQ(selection.pointIndex, (std::map<WavePoint const*, int>{{b, 4}, {c, 9}}));

    // c already has 9 and keeps it, so b's 4 is simply dropped.
    sortIndexVector(selection, b, c);
    EXPECT_EQ(selection.pointIndex, (std::map<WavePoint const*, int>{{c, 9}})) << "c keeps its own number";

    // a is no longer in the map, so b is given 0.
    sortIndexVector(selection, a, b);
    EXPECT_EQ(selection.pointIndex, (std::map<WavePoint const*, int>{{b, 0}, {c, 9}}));

    // A null target removes c's entry.
    sortIndexVector(selection, c, nullptr);
    EXPECT_EQ(selection.pointIndex, (std::map<WavePoint const*, int>{{b, 0}}));
}

TEST(WaveSelectionIndexing, MergeIndexSelectionsNumbersTheRangeInAscendingOrder)
{
    auto const points = makePoints(4);
    WaveSelectionData selection;
    selection.pointIndex = {{points[0].get(), 5}, {points[2].get(), 2}, {points[3].get(), 1}};
    // Over the first three points, 5 and 2 and an unnumbered point become 0, 2 and 5.
    mergeIndexSelections(selection, std::span(points).first(3));
    EXPECT_EQ(selection.pointIndex.at(points[0].get()), 0);
    EXPECT_EQ(selection.pointIndex.at(points[1].get()), 2);
    EXPECT_EQ(selection.pointIndex.at(points[2].get()), 5);
    EXPECT_EQ(selection.pointIndex.at(points[3].get()), 1) << "outside the range";
}
