#pragma once

#include "wave_editor/WaveControlGestureDragPointBase.h"

// A press on the curve: inserts the candidate as a soft point (hard with Control) and drags it. The
// insertion belongs to the drag's edit-log step.
class WaveControlGestureDragNewPoint : public WaveControlGestureDragPointBase
{
public:
    WaveControlGestureDragNewPoint(WaveControlGestureContext const& context, juce::MouseEvent const& press);

    void mouseUp(juce::MouseEvent const& event) override;
};
