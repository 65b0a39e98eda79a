#pragma once

#include "wave_editor/WaveControlGestureDragPointBase.h"

// Dragging a point that was pressed on. A click (no move, short press) schedules its curve-type change.
class WaveControlGestureDragExistingPoint : public WaveControlGestureDragPointBase
{
public:
    WaveControlGestureDragExistingPoint(WaveControlGestureContext const& context,
                                        juce::MouseEvent const& press);

    void mouseUp(juce::MouseEvent const& event) override;

    // The longest press and the farthest move that still count as a click.
    static constexpr int clickMs = 399;
    static constexpr int clickDistance = 2;

private:
    bool isClick(juce::MouseEvent const& event, WavePoint const* point) const;
};
