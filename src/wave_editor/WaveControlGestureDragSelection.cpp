#include "wave_editor/WaveControlGestureDragSelection.h"

WaveControlGestureDragSelection::WaveControlGestureDragSelection(WaveControlGestureContext const& context)
    : WaveControlGesture(context)
{
    beginLoggedEdit();
}

WaveControlGestureDragSelection::~WaveControlGestureDragSelection()
{
    endLoggedEdit();
}
