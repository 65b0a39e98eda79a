#pragma once

#include "state/WaveStateModel.h"

#include <span>

struct WaveSelectionData;

// Moves the number of oldPoint in the selection's point index to newPoint, unless newPoint has a
// number of its own; a null newPoint only drops the old entry.
void sortIndexVector(WaveSelectionData& selection, WavePoint const* oldPoint, WavePoint const* newPoint);

// Gives the points of the range, in their order, the range's numbers in ascending order; a point
// without a number takes part with 0.
void mergeIndexSelections(WaveSelectionData& selection, std::span<WaveStateModel::PointPtr const> range);
