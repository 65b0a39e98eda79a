/*
 * Keeps a selection's map from point objects to numbers in step when points are replaced or
 * reordered.
 */
#include "state/WaveSelectionIndexing.h"

#include "state/WaveSelectionData.h"

#include <algorithm>

void sortIndexVector(WaveSelectionData& selection, WavePoint const* oldPoint, WavePoint const* newPoint)
{
    // Needed: for the same object try_emplace would insert nothing and the erase below would drop
    // its only entry.
    if (oldPoint == newPoint)
        return;
    auto& index = selection.pointIndex;
    if (newPoint != nullptr)
        index.try_emplace(newPoint, index[oldPoint]);
    index.erase(oldPoint);
}

void mergeIndexSelections(WaveSelectionData& selection, std::span<WaveStateModel::PointPtr const> range)
{
    std::vector<int> numbers;
    numbers.reserve(range.size());
    for (auto const& point : range)
        numbers.push_back(selection.pointIndex[point.get()]);
    // Numbers 5, 2, 9 for points a, b, c become a=2, b=5, c=9.
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < range.size(); ++i)
        selection.pointIndex[range[i].get()] = numbers[i];
}
