#pragma once

#include "wave_editor/WaveControlGesture.h"

// The rubber band: a long or far drag from the idle gesture draws a selection box from the press.
class WaveControlGestureCreateSelection : public WaveControlGesture
{
public:
    WaveControlGestureCreateSelection(WaveControlGestureContext const& context, ModificationPtr modification);

protected:
    // The step that removed the previous selection, continued by the new one; or null.
    ModificationPtr const continued;
};
