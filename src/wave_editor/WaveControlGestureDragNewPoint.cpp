/*
 * Begins a drag on a new point made from the points controller's candidate. The base constructor
 * runs first and calls beginLoggedEdit, which puts the insertion inside the drag's log step.
 */
#include "wave_editor/WaveControlGestureDragNewPoint.h"

#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePointsController.h"

WaveControlGestureDragNewPoint::WaveControlGestureDragNewPoint(
    WaveControlGestureContext const& gestureContext, juce::MouseEvent const& press)
    : WaveControlGestureDragPointBase(gestureContext, press)
{
    auto& gui = context.guiUtil;
    auto& points = context.pointsController;
    // Without a candidate nothing is inserted and the hovered point stays as it was.
    if (auto const& candidate = points.getCandidate())
    {
        auto const placed = placeSnapped(*candidate, press.mods);
        pointerOffset = gui.pixelOf(placed.x, placed.y) - press.getPosition();
        // This is the reverse of the idle release: here Control gives hard and no Control gives
        // soft.
        int const factor = press.mods.isCtrlDown() ? WavePoint::hard : WavePoint::soft;
        points.setHoveredPoint(insertPoint({placed.x, placed.y, factor}));
        points.setInsertionEvent(press);
    }
    gui.hidePointer();
    repaint();
}

void WaveControlGestureDragNewPoint::mouseUp(juce::MouseEvent const&)
{
    showPointerOnPoint(context.pointsController.getHoveredPoint());
}
