/*
 * Moves the hovered point under a hidden pointer for one press. Construction opens a logged edit
 * and destruction closes it, so every replacement made during the drag forms one log step. Each
 * drag adds pointerOffset to the pointer and limits the result near the drawing area. place then
 * chooses the new time and value and whether the point passes a neighbour, and apply writes it to
 * the wave. After a pass, pointerSyncCountdown makes the next drags wait, then puts the pointer
 * back on the point.
 */
#include "wave_editor/WaveControlGestureDragPointBase.h"

#include "document/WaveSettingsState.h"
#include "shell/ServiceProvider.h"
#include "state/WaveStateModel.h"
#include "ui/services/UiModifierState.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePointsController.h"
#include "wave_editor/WaveSelectionPointEdit.h"
#include "wave_editor/WaveSnapContext.h"

#include <algorithm>

namespace
{
// Moving this far from the press applies a pending curve-type change.
constexpr int dragThreshold = 3;
} // namespace

WaveControlGestureDragPointBase::WaveControlGestureDragPointBase(
    WaveControlGestureContext const& gestureContext, juce::MouseEvent const&)
    : WaveControlGesture(gestureContext)
{
    beginLoggedEdit();
}

WaveControlGestureDragPointBase::~WaveControlGestureDragPointBase()
{
    endLoggedEdit();
}

void WaveControlGestureDragPointBase::mouseDrag(juce::MouseEvent const& event)
{
    auto& gui = context.guiUtil;
    auto& points = context.pointsController;
    if (juce::roundToInt(event.position.getDistanceFrom(event.mouseDownPosition)) >= dragThreshold)
        points.applyPendingFactor();
    gui.hidePointer();
    auto const* point = points.getHoveredPoint();
    if (point == nullptr || !gui.hasDrawingArea())
        return;
    // Trace: a pass sets the countdown to 8. The next seven drags count it down to 1 and do
    // nothing. The eighth puts the pointer on the point and clears the offset, and the ninth drags
    // again.
    if (pointerSyncCountdown == 1)
    {
        gui.movePointerTo(gui.pixelOf(point->x, point->y));
        pointerOffset = {};
        pointerSyncCountdown = 0;
        return;
    }
    if (pointerSyncCountdown >= 2)
    {
        --pointerSyncCountdown;
        return;
    }
    auto const target = limitTarget(event.getPosition() + pointerOffset);
    // Shift is read from the UI modifier service at each drag, not from the event's modifiers.
    bool const shiftDown =
        gui.getServiceProvider()->getService<UiModifierState>(ServiceDomain::ui).current().isShiftDown();
    auto const* replacement = apply(point, place(*point, target, shiftDown));
    // apply returns the object now standing for the dragged point; the controller is given both
    // the old and the new one.
    points.notifyPointReplaced(point, replacement);
    points.showTip(true);
    repaint();
}

juce::Point<int> WaveControlGestureDragPointBase::limitTarget(juce::Point<int> target)
{
    auto const& gui = context.guiUtil;
    auto const area = gui.getDrawingArea();
    // Sideways the target may go overshoot pixels past the area; vertically only one pixel past
    // it.
    juce::Point<int> const limited{
        juce::jlimit(area.getX() - context.overshoot, area.getRight() + context.overshoot, target.x),
        juce::jlimit(area.getY() - 1, area.getBottom() + 1, target.y)};
    // When the target was clamped, the real pointer is moved to it and the offset dropped, because
    // the pointer now sits on the target.
    if (limited != target)
    {
        gui.movePointerTo(limited);
        pointerOffset = {};
    }
    return limited;
}

WaveControlGestureDragPointBase::Placement
WaveControlGestureDragPointBase::place(WavePoint const& point, juce::Point<int> target, bool shiftDown)
{
    auto const& gui = context.guiUtil;
    auto const& list = context.wave.getPoints();
    // The point's index in list order; left and right here are list neighbours, not the time
    // searches.
    auto const at = static_cast<size_t>(
        std::find_if(list.begin(), list.end(), [&](auto const& p) { return p.get() == &point; }) -
        list.begin());
    WavePoint const* right = at + 1 < list.size() ? list[at + 1].get() : nullptr;
    WavePoint const* left = at > 0 ? list[at - 1].get() : nullptr;
    bool const fixedFirst = context.snapContext.firstPointFixed;
    // The value always follows the pointer's row, while x starts at the point's own time and is
    // settled below.
    Placement placement{{point.x, valueAt(target.y, shiftDown), point.factor}};
    int const column = target.x;
    int const overshoot = context.overshoot;
    // The fixed first point keeps its time and only changes its value.
    if (fixedFirst && at == 0)
        return placement;
    // E.g. right neighbour at column 300 with overshoot 50: a target at 320 pins the point to that
    // neighbour's time. A target at 350 passes it, and the point is reinserted before the point
    // after that neighbour.
    if (right != nullptr && column >= gui.columnOf(right->x))
    {
        placement.value.x = right->x;
        if (column >= gui.columnOf(right->x) + overshoot)
        {
            placement.passes = true;
            placement.before = at + 2 < list.size() ? list[at + 2].get() : nullptr;
            pointerSyncCountdown = pointerSyncEvents;
        }
        return placement;
    }
    // The point at index 1 may neither pin to nor pass a fixed first point.
    if (left != nullptr && column <= gui.columnOf(left->x) && !(fixedFirst && at == 1))
    {
        placement.value.x = left->x;
        if (column <= gui.columnOf(left->x) - overshoot)
        {
            placement.passes = true;
            placement.before = left;
            pointerSyncCountdown = pointerSyncEvents;
        }
        return placement;
    }
    // Between neighbours, x is the time under the column, clamped to 0..period, then snapped with
    // list neighbours in its cell as extra targets.
    int x = juce::jlimit(0, WaveGuiUtil::period, gui.timeAt(column));
    if (snaps(shiftDown))
    {
        auto const cell = context.gridUtil.cellAt(x);
        std::vector<int> candidates;
        for (auto const* neighbour : {left, right})
            if (neighbour != nullptr && neighbour->x >= cell.first && neighbour->x < cell.second)
                candidates.push_back(neighbour->x);
        x = snapToNearest(x, cell, std::move(candidates));
    }
    placement.value.x = x;
    return placement;
}

float WaveControlGestureDragPointBase::valueAt(int row, bool shiftDown) const
{
    float const y = context.guiUtil.valueAt(row);
    bool const snapped = context.settings.isSnapped.getValue();
    // In note-grid mode the value snaps unless Shift and isSnapped are both on; otherwise it
    // follows snaps, where Shift inverts isSnapped.
    bool const snapsValue = context.gridUtil.isNoteGridMode() ? !(shiftDown && snapped) : snaps(shiftDown);
    return snapsValue ? context.gridUtil.snapY(y) : y;
}

WavePoint const* WaveControlGestureDragPointBase::apply(WavePoint const* point,
                                                        Placement const& placement) const
{
    auto& wave = context.wave;
    bool const selected = wave.getData()->selection != nullptr;
    // A plain move goes straight to the modifier. A pass or an active selection uses a scratch
    // model, so that remove, reinsert and the selection's follow-up run together.
    if (!placement.passes && !selected)
        return wave.getModifier().replacePoint(point, placement.value, StateUpdateContext{});
    WavePoint const* replacement = nullptr;
    WaveStateModel::modify(wave,
                           [&](WaveStateModel& scratch)
                           {
                               auto& modifier = scratch.getModifier();
                               if (placement.passes)
                               {
                                   modifier.removePoint(point, {});
                                   replacement = modifier.insertPoint(placement.before, placement.value, {});
                               }
                               else
                                   replacement = modifier.replacePoint(point, placement.value, {});
                               // The selection is given both the old object and the one standing
                               // for it now.
                               WaveSelectionPointEdit::follow(scratch, point, replacement);
                           });
    return replacement;
}

void WaveControlGestureDragPointBase::showPointerOnPoint(WavePoint const* point) const
{
    auto& gui = context.guiUtil;
    if (point != nullptr)
        gui.movePointerTo(gui.pixelOf(point->x, point->y));
    gui.showPointer();
    repaint();
}
