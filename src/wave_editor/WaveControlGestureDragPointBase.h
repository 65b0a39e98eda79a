#pragma once

#include "wave_editor/WaveControlGesture.h"

// Dragging one point (the hovered one) with the pointer hidden: the point stops at its neighbours' times
// and passes a neighbour once dragged the overshoot beyond it, its time and value snap to the grid, and
// the whole drag is one edit-log step.
class WaveControlGestureDragPointBase : public WaveControlGesture
{
public:
    WaveControlGestureDragPointBase(WaveControlGestureContext const& context, juce::MouseEvent const& press);
    ~WaveControlGestureDragPointBase() override;

    bool redrawsCurveWhileDragging() const override { return true; }
    bool isPointDrag() const override { return true; }
    void mouseDrag(juce::MouseEvent const& event) override;

    // Drag events ignored after a point passed its neighbour, before the pointer is put back on it.
    static constexpr int pointerSyncEvents = 8;

protected:
    // Where the pointer goes back onto the dragged point's mark.
    void showPointerOnPoint(WavePoint const* point) const;

    // From the pointer to the dragged point's mark.
    juce::Point<int> pointerOffset;
    int pointerSyncCountdown = 0;

private:
    struct Placement
    {
        WavePoint value;
        bool passes = false;
        // The point the passing point goes before; null for the end.
        WavePoint const* before = nullptr;
    };

    juce::Point<int> limitTarget(juce::Point<int> target);
    Placement place(WavePoint const& point, juce::Point<int> target, bool shiftDown);
    float valueAt(int row, bool shiftDown) const;
    WavePoint const* apply(WavePoint const* point, Placement const& placement) const;
};
