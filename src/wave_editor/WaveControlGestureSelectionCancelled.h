#pragma once

#include "wave_editor/WaveControlGesture.h"

// A press in empty space while a selection box exists: removes the selection. A rubber band started
// from here continues the step that removed it, so removing one selection and drawing the next is one
// step.
class WaveControlGestureSelectionCancelled : public WaveControlGesture
{
public:
    explicit WaveControlGestureSelectionCancelled(WaveControlGestureContext const& context);

    bool canStartSelection(juce::MouseEvent const&) const override { return true; }
    ModificationPtr continuedModification(juce::MouseEvent const&) const override;

private:
    ModificationPtr recorded;
};
