#pragma once

#include "wave_editor/WaveControlGesture.h"

// The rubber band: a long or far drag from the idle gesture draws a selection box from the press.
class WaveControlGestureCreateSelection : public WaveControlGesture
{
public:
    WaveControlGestureCreateSelection(WaveControlGestureContext const& context, ModificationPtr modification);

    void mouseDrag(juce::MouseEvent const& event) override;
    // Turns the band into a selection of the points it covers, gliding to the box around them.
    void mouseUp(juce::MouseEvent const& event) override;

protected:
    // The step that removed the previous selection, continued by the new one; or null.
    ModificationPtr const continuedModification;
};
