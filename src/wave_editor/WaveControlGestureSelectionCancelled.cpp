/*
 * Clears the selection at a press and remembers the log step the clearing made, so that a rubber
 * band started from this press can continue it. The step is found by comparing the last performed
 * step's redo before and after clearSelection; only a change counts as recorded.
 * continuedModification offers that step only while it is still the last performed one.
 */
#include "wave_editor/WaveControlGestureSelectionCancelled.h"

#include "state/StateModelModificationLogCarrier.h"
#include "state/WaveStateModel.h"
#include "wave_editor/WaveSelectionController.h"

namespace wave_control_gesture_selection_cancelled
{
namespace
{
using Log = ModificationLog<StateModelModifier, StateUpdateContext, StateModelModification>;

Log* logOf(WaveStateModel& wave)
{
    auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(wave.getModifier().getData());
    return carrier != nullptr ? carrier->getLog() : nullptr;
}

WaveControlGesture::ModificationPtr currentRedo(Log const* log)
{
    // Without a log, or with no performed step, the redo is null.
    auto const* step = log != nullptr ? log->getLastPerformedStep() : nullptr;
    return step != nullptr ? step->getRedo() : nullptr;
}
} // namespace
} // namespace wave_control_gesture_selection_cancelled

// Only a step the removal itself made is kept: taking back an older one later would lose an edit.
WaveControlGestureSelectionCancelled::WaveControlGestureSelectionCancelled(
    WaveControlGestureContext const& gestureContext)
    : WaveControlGesture(gestureContext)
{
    if (context.selectionController.getSelection() == nullptr)
        return;
    auto const* log = wave_control_gesture_selection_cancelled::logOf(context.wave);
    auto const before = wave_control_gesture_selection_cancelled::currentRedo(log);
    context.selectionController.clearSelection();
    if (auto after = wave_control_gesture_selection_cancelled::currentRedo(log); after != before)
        recorded = std::move(after);
}

WaveControlGesture::ModificationPtr
WaveControlGestureSelectionCancelled::continuedModification(juce::MouseEvent const&) const
{
    // After an undo or another edit since the press the last step differs, so null is returned.
    return recorded != nullptr &&
                   wave_control_gesture_selection_cancelled::currentRedo(
                       wave_control_gesture_selection_cancelled::logOf(context.wave)) == recorded
               ? recorded
               : nullptr;
}
