/*
 * Keeps the wave editor's grid divisions and maps wave times and values to their cells and snap
 * points. Two state listeners keep it current: a triplet setting change recomputes the time
 * divisions, and a note grid setting change repaints the attached grid, which is reached only
 * after attachGrid. The divisions start at 4·4·4 and follow the triplet setting only once
 * updateDivisions runs.
 */
#include "wave_editor/WaveGridUtil.h"

#include "audio/WaveSpline.h"
#include "document/WaveSettingsState.h"
#include "state/StateFunctionListener.h"
#include "wave_editor/WaveGrid.h"

#include <cmath>
#include <cstdlib>

WaveGridUtil::WaveGridUtil(WaveSettingsState& settingsToUse, bool ignoreNotes)
    : settings(settingsToUse), ignoreNoteGrid(ignoreNotes)
{
    // The listener callbacks capture this, so they are owned here and go away with this object.
    tripletListener = std::make_unique<StateFunctionListener>(settings.showTripletGrid,
                                                              [this](auto const&) { updateDivisions(); });
    noteGridListener = std::make_unique<StateFunctionListener>(settings.showNoteGrid,
                                                               [this](auto const&) { repaintGrid(); });
}

WaveGridUtil::~WaveGridUtil() = default;

void WaveGridUtil::updateDivisions()
{
    int const newD1 = settings.showTripletGrid.getValue() ? 3 : 4;
    // Nothing changed, so no repaint; d2 and d3 are public, so they are checked and reset to 4 as
    // well.
    if (newD1 == d1 && d2 == 4 && d3 == 4)
        return;
    d1 = newD1;
    d2 = 4;
    d3 = 4;
    repaintGrid();
}

std::pair<int, int> WaveGridUtil::cellAt(int x) const
{
    int const cells = timeCells();
    // Example: with 64 time cells, x = 1000 gives k = floor(1000·64/8192) = 7, so the cell runs
    // from 896 to 1024.
    auto const k = static_cast<int>(std::floor(static_cast<float>(x * cells) * (1.0f / WaveSpline::period)));
    int const left = k * WaveSpline::period / cells;
    // The max keeps the right edge from lying left of the left edge.
    return {left, std::max(left, (k * WaveSpline::period + WaveSpline::period) / cells)};
}

int WaveGridUtil::snapX(int x) const
{
    auto const [left, right] = cellAt(x);
    return std::abs(right - x) < std::abs(left - x) ? right : left;
}

float WaveGridUtil::snapY(float y) const
{
    // Example with 16 value cells (8 steps): y = 0.3 gives below = 2, lo = 0.25, hi = 0.375, and
    // 0.25 is nearer; the strict comparison gives lo on a tie.
    float const steps = isNoteGridMode() ? 12.0f : static_cast<float>(valueCells() / 2);
    float const below = std::floor(steps * y);
    float const lo = below / steps;
    float const hi = (below + 1.0f) / steps;
    return std::abs(hi - y) < std::abs(y - lo) ? hi : lo;
}

bool WaveGridUtil::isNoteGridMode() const
{
    return settings.showNoteGrid.getValue() && !ignoreNoteGrid;
}

void WaveGridUtil::repaintGrid() const
{
    if (attachedGrid != nullptr)
        attachedGrid->repaint();
}
