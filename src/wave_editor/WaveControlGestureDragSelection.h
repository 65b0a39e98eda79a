#pragma once

#include "wave_editor/WaveControlGesture.h"

// Installed while the selection box or one of its handles is dragged: the whole drag, however many
// changes the box makes to the wave, becomes one edit-log step.
class WaveControlGestureDragSelection : public WaveControlGesture
{
public:
    explicit WaveControlGestureDragSelection(WaveControlGestureContext const& context);
    ~WaveControlGestureDragSelection() override;
};
