#include "wave_editor/WaveControlGestureCreateSelection.h"

WaveControlGestureCreateSelection::WaveControlGestureCreateSelection(WaveControlGestureContext const& context,
                                                                     ModificationPtr modification)
    : WaveControlGesture(context), continued(std::move(modification))
{
}
