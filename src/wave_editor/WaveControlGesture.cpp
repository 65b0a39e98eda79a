/*
 * Holds the machinery every gesture shares: bracketing an edit-log step, placing and inserting new
 * points, and finding a time's neighbours. beginLoggedEdit keeps the current wave in snapshot and
 * opens a deferred log step. endLoggedEdit closes that step and records full-wave redo and undo
 * states only when the points differ from snapshot. Insertion goes straight through the wave's
 * modifier when nothing is selected. Otherwise it runs on a scratch model inside
 * WaveStateModel::modify, so the selection follows the new point.
 */
#include "wave_editor/WaveControlGesture.h"

#include "document/WaveSettingsState.h"
#include "state/FullStateModelModification.h"
#include "state/StateModelModificationLogCarrier.h"
#include "state/WaveStateModel.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WaveSelectionPointEdit.h"

#include <cmath>
#include <cstdlib>

namespace
{
using Log = ModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>;

Log* logOf(WaveStateModel& wave)
{
    // Only a modifier whose data is a StateModelModificationLogCarrier has a log; with any other
    // data the edit goes unlogged.
    auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(wave.getModifier().getData());
    return carrier != nullptr ? carrier->getLog() : nullptr;
}

// x and factor must match exactly; y only within tolerance, so float noise alone records no step.
bool samePoints(WaveStateModel const& a, WaveStateModel const& b)
{
    constexpr double tolerance = 1e-6;
    auto const& first = a.getPoints();
    auto const& second = b.getPoints();
    // A differing count means a point was inserted or removed during the gesture.
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i)
    {
        auto const& p = *first[i];
        auto const& q = *second[i];
        if (p.x != q.x || p.factor != q.factor ||
            std::abs(static_cast<double>(p.y) - static_cast<double>(q.y)) > tolerance)
            return false;
    }
    return true;
}
} // namespace

WaveControlGesture::WaveControlGesture(WaveControlGestureContext const& gestureContext)
    : context(gestureContext)
{
}

WaveControlGesture::~WaveControlGesture() = default;

void WaveControlGesture::beginLoggedEdit()
{
    // The wave as it is at the start, kept to become the undo state in endLoggedEdit.
    snapshot = context.wave.createWithData(context.wave.getData());
    if (auto* log = logOf(context.wave))
        log->beginDeferredStep();
}

void WaveControlGesture::endLoggedEdit()
{
    auto* log = logOf(context.wave);
    // With no log, no open deferred step or no snapshot there is nothing to close, e.g. when
    // beginLoggedEdit found no log.
    if (log == nullptr || !log->isDeferredStepPending() || snapshot == nullptr)
        return;
    if (samePoints(*snapshot, context.wave))
    {
        log->endDeferredStep();
        return;
    }
    // Redo restores the wave as it is now and undo restores the snapshot, each as a whole-model
    // replacement under this wave's id.
    auto const id = context.wave.getId();
    log->endDeferredStep(std::make_shared<FullStateModelModification>(id, context.wave.clone()),
                         std::make_shared<FullStateModelModification>(id, snapshot->clone()));
}

bool WaveControlGesture::snaps(bool shiftDown) const
{
    // E.g. isSnapped on and Shift up: true != false, so it snaps; holding Shift gives false.
    return context.settings.isSnapped.getValue() != shiftDown;
}

WavePoint WaveControlGesture::placeSnapped(WavePoint point, juce::ModifierKeys modifiers) const
{
    if (!snaps(modifiers.isShiftDown()))
        return point;
    auto const cell = context.gridUtil.cellAt(point.x);
    std::vector<int> candidates;
    // Neighbours in the point's grid cell become snap targets besides the cell edges, so a new
    // point can land exactly on a neighbour's time.
    for (auto const* neighbour : {leftNeighbourInTime(point.x), rightNeighbourInTime(point.x)})
        if (neighbour != nullptr && neighbour->x >= cell.first && neighbour->x < cell.second)
            candidates.push_back(neighbour->x);
    point.x = snapToNearest(point.x, cell, std::move(candidates));
    point.y = context.gridUtil.snapY(point.y);
    return point;
}

WavePoint const* WaveControlGesture::insertPoint(WavePoint const& point) const
{
    auto const* before = rightNeighbourInTime(point.x);
    auto& wave = context.wave;
    // Without a selection a plain insert is enough; with one, the insert and the selection's
    // follow-up run together on the scratch model.
    if (wave.getData()->selection == nullptr)
        return wave.getModifier().insertPoint(before, point, StateUpdateContext{});
    WavePoint const* inserted = nullptr;
    WaveStateModel::modify(wave,
                           [&](WaveStateModel& scratch)
                           {
                               inserted = scratch.getModifier().insertPoint(before, point, {});
                               WaveSelectionPointEdit::follow(scratch, nullptr, nullptr);
                           });
    return inserted;
}

WavePoint const* WaveControlGesture::leftNeighbourInTime(int x) const
{
    WavePoint const* found = nullptr;
    // All points are scanned by time, so the answer does not depend on list order.
    for (auto const& point : context.wave.getPoints())
        if (point->x < x && (found == nullptr || point->x > found->x))
            found = point.get();
    return found;
}

WavePoint const* WaveControlGesture::rightNeighbourInTime(int x) const
{
    WavePoint const* found = nullptr;
    for (auto const& point : context.wave.getPoints())
        if (point->x > x && (found == nullptr || point->x < found->x))
            found = point.get();
    return found;
}

void WaveControlGesture::repaint() const
{
    context.guiUtil.component.repaint();
}

int snapToNearest(int x, std::pair<int, int> cell, std::vector<int> candidates)
{
    // E.g. x=37, cell {32,48}, candidates {35}: the list becomes {35,32,48} with distances 2, 5
    // and 11, so 35. With x=40 and no candidates, both edges are 8 away and the strict < keeps 32.
    candidates.push_back(cell.first);
    candidates.push_back(cell.second);
    int best = candidates.front();
    for (int candidate : candidates)
        if (std::abs(x - candidate) < std::abs(x - best))
            best = candidate;
    return best;
}
