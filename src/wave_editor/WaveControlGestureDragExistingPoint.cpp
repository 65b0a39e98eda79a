/*
 * Drags a point that was pressed on, and on release decides whether the press was a click. The
 * constructor stores the gap from the pointer to the point's mark so the base drag keeps it, then
 * hides the pointer. On a click the new curve type is not set at once; it is scheduled with the
 * press time through the points controller.
 */
#include "wave_editor/WaveControlGestureDragExistingPoint.h"

#include "state/WaveStateModel.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePointsController.h"
#include "wave_editor/WaveSnapContext.h"

WaveControlGestureDragExistingPoint::WaveControlGestureDragExistingPoint(
    WaveControlGestureContext const& gestureContext, juce::MouseEvent const& press)
    : WaveControlGestureDragPointBase(gestureContext, press)
{
    auto& gui = context.guiUtil;
    if (auto const* point = context.pointsController.getHoveredPoint())
        pointerOffset = gui.pixelOf(point->x, point->y) - press.getPosition();
    gui.hidePointer();
    repaint();
}

void WaveControlGestureDragExistingPoint::mouseUp(juce::MouseEvent const& event)
{
    auto& points = context.pointsController;
    auto const* point = points.getHoveredPoint();
    if (point != nullptr && isClick(event, point))
    {
        // Any modifier gives medium; otherwise hard becomes soft and every other factor becomes
        // hard.
        int const factor = event.mods.isAnyModifierKeyDown()  ? WavePoint::medium
                           : point->factor == WavePoint::hard ? WavePoint::soft
                                                              : WavePoint::hard;
        points.schedulePendingFactor(point, event.mouseDownTime.toMilliseconds(), factor);
    }
    showPointerOnPoint(point);
}

bool WaveControlGestureDragExistingPoint::isClick(juce::MouseEvent const& event, WavePoint const* point) const
{
    // The fixed first point never counts as a click, so its curve type is never scheduled to
    // change here.
    if (context.snapContext.firstPointFixed && context.wave.getPoints().front().get() == point)
        return false;
    return juce::roundToInt(event.position.getDistanceFrom(event.mouseDownPosition)) <= clickDistance &&
           event.getLengthOfMousePress() <= clickMs && event.getNumberOfClicks() == 1;
}
