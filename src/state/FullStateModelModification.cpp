/*
 * Applies a whole-model snapshot by having the target's modifier assign from it.
 */
#include "state/FullStateModelModification.h"

#include "state/StateModelModifier.h"

FullStateModelModification::FullStateModelModification(std::uint32_t targetId,
                                                       std::unique_ptr<StateModel> snapshotToApply)
    : StateModelModification(targetId), snapshot(std::move(snapshotToApply))
{
    // apply and getSnapshot dereference the snapshot without a check, so a null snapshot is caught
    // here in debug builds.
    jassert(snapshot != nullptr);
}

void FullStateModelModification::apply(StateModelModifier& target, StateUpdateContext const& context) const
{
    target.assignFrom(*snapshot, context);
}
