/*
 * Runs the pen controller through one press, with the preview held in fractions of the drawing
 * area (x0, y0, w, h). The press saves the preview's size and places the preview, moving the
 * hidden pointer to its far corner. Drags resize it once far enough from the press, with the
 * pointer kept inside the active area. The release applies the pen and previews the next stroke
 * from the drawn one's edge.
 */
#include "wave_editor/WaveControlGestureDragPen.h"

#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePenController.h"

WaveControlGestureDragPen::WaveControlGestureDragPen(WaveControlGestureContext const& gestureContext,
                                                     juce::MouseEvent const& press)
    : WaveControlGesture(gestureContext)
{
    auto& pen = context.penController;
    auto& gui = context.guiUtil;
    // Saved so that a short press can undo the size a small drag changed.
    pressSize = {pen.w, pen.h};
    gui.hidePointer();
    pen.updatePreview(press.x, press.y, false);
    gui.movePointerTo(pixelAt(pen.x0 + pen.w, pen.y0 + pen.h));
    pen.shown = true;
    repaint();
}

juce::Point<int> WaveControlGestureDragPen::pixelAt(float fx, float fy) const
{
    auto const area = context.guiUtil.getDrawingArea().toFloat();
    // E.g. area x=10 and width 200 with fx=0.25 gives 10 + 50 = 60.
    return {static_cast<int>(area.getX() + area.getWidth() * fx),
            static_cast<int>(area.getY() + area.getHeight() * fy)};
}

void WaveControlGestureDragPen::mouseDrag(juce::MouseEvent const& event)
{
    auto const press = event.mouseDownPosition.roundToInt();
    if (static_cast<int>(press.toFloat().getDistanceFrom(event.position)) < resizeDistance)
        return;
    auto& gui = context.guiUtil;
    gui.hidePointer();
    auto const active = gui.getActiveArea();
    auto const position = event.getPosition();
    juce::Point<int> const limited{juce::jlimit(active.getX(), active.getRight(), position.x),
                                   juce::jlimit(active.getY(), active.getBottom(), position.y)};
    if (limited != position)
        gui.movePointerTo(limited);
    context.penController.updatePreview(limited.x, limited.y, true);
}

void WaveControlGestureDragPen::mouseUp(juce::MouseEvent const& event)
{
    auto& gui = context.guiUtil;
    if (!gui.getActiveArea().contains(event.mouseDownPosition.roundToInt()))
        return;
    auto& pen = context.penController;
    // A press with no recorded time, or one shorter than clickMs, counts as a click, so the saved
    // size comes back before applying.
    if (event.mouseDownTime == juce::Time() || event.getLengthOfMousePress() < clickMs)
    {
        pen.w = pressSize.x;
        pen.h = pressSize.y;
    }
    pen.applyPen();
    float const end = pen.x0 + pen.w;
    // E.g. x0=0.6 and w=0.5 give end 1.1 ≥ 1, so the next stroke starts from x0 (0.6) instead of
    // the far edge.
    float const u = end >= 1.0f || end <= 0.0f ? pen.x0 : end;
    auto next = pixelAt(u, pen.y0);
    // One pixel further in the direction the width points.
    next.x += pen.w >= 0.0f ? 1 : -1;
    pen.updatePreview(next.x, next.y, false);
    gui.movePointerTo(next);
    gui.showPointer();
}
