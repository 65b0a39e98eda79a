/*
 * Brackets a selection-box drag in one log step, from beginLoggedEdit at construction to
 * endLoggedEdit at destruction.
 */
#include "wave_editor/WaveControlGestureDragSelection.h"

WaveControlGestureDragSelection::WaveControlGestureDragSelection(
    WaveControlGestureContext const& gestureContext)
    : WaveControlGesture(gestureContext)
{
    beginLoggedEdit();
}

WaveControlGestureDragSelection::~WaveControlGestureDragSelection()
{
    endLoggedEdit();
}
