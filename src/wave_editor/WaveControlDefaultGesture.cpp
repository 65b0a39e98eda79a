/*
 * Turns an idle release into a new point and an idle double-click into a deletion. The release
 * clamps the time to 0..period, snaps the place, inserts the point, and stores it as the hovered
 * point along with the release as its insertion event. The pointer is then moved onto the point.
 * The double-click deletes the hovered point, except for the fixed first point and a point this
 * same click sequence just inserted.
 */
#include "wave_editor/WaveControlDefaultGesture.h"

#include "state/WaveStateModel.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePointsController.h"
#include "wave_editor/WaveSnapContext.h"

namespace
{
// A double-click this soon after the click that inserted a point keeps it.
constexpr juce::int64 keepInsertedMs = 400;
} // namespace

void WaveControlDefaultGesture::mouseUp(juce::MouseEvent const& event)
{
    auto& gui = context.guiUtil;
    // Nothing happens when the points controller refuses a further point or there is no drawing
    // area.
    if (context.pointsController.refuseInsertionWhenFull() || !gui.hasDrawingArea())
        return;
    int const x = juce::jlimit(0, WaveGuiUtil::period, gui.timeAt(event.x));
    auto const placed = placeSnapped({x, gui.valueAt(event.y), WavePoint::hard}, event.mods);
    // The snapped placement's factor is dropped: Control gives a soft point, otherwise it is hard.
    int const factor = event.mods.isCtrlDown() ? WavePoint::soft : WavePoint::hard;
    auto const* inserted = insertPoint({placed.x, placed.y, factor});
    auto& points = context.pointsController;
    points.setHoveredPoint(inserted);
    points.setInsertionEvent(event);
    gui.movePointerTo(gui.pixelOf(placed.x, placed.y));
    repaint();
    gui.showPointer();
}

void WaveControlDefaultGesture::mouseDoubleClick(juce::MouseEvent const& event)
{
    auto& points = context.pointsController;
    auto const* hovered = points.getHoveredPoint();
    if (hovered == nullptr)
        return;
    if (context.snapContext.firstPointFixed && context.wave.getPoints().front().get() == hovered)
        return;
    // E.g. inserted at 1000 ms and double-clicked at 1350 ms: 350 ≤ 400, so the point stays,
    // unless this is a third click.
    if (auto const* inserted = points.getInsertionEvent();
        inserted != nullptr && (event.eventTime - inserted->eventTime).inMilliseconds() <= keepInsertedMs &&
        event.getNumberOfClicks() != 3)
        return;
    points.deleteCandidate();
    points.deletePoint(hovered);
}
