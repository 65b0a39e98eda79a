/*
 * Carries one recorded modification to the model with the same id in the receiving tree. setup
 * stores the context, the change and the sending tree's epoch. deliver applies the epoch rule and
 * records the change through the model's installed modifier. dismiss gives the change to the
 * tree's disposer before the task returns to its pool.
 */
#include "state/StateModelModificationUpdate.h"

#include "state/StateModel.h"
#include "state/StateModelModifier.h"

void StateModelUpdateFactory::StateModelModificationUpdate::setup(StateUpdateContext const& context,
                                                                  StateModelModification::Ptr change,
                                                                  std::int32_t taskEpoch)
{
    updateContext = context;
    modification = std::move(change);
    epoch = taskEpoch;
}

void StateModelUpdateFactory::StateModelModificationUpdate::deliver(Context& tree)
{
    // The modification is null once dismiss has run. A stale epoch drops the change unless its
    // context carries ignoresEpoch.
    if (modification == nullptr || !tree.admits(updateContext, epoch))
        return;
    if (auto* model = tree.findModel(modification->getId()))
        model->getModifier().recordModification(modification, updateContext);
}

void StateModelUpdateFactory::StateModelModificationUpdate::dismiss()
{
    // The disposer takes a non-const shared object. Moving the pointer out empties the member, so
    // the pooled task keeps no reference.
    auto released = std::const_pointer_cast<StateModelModification>(std::move(modification));
    if (auto* tree = getTarget())
        tree->dispose(std::move(released));
    UpdateTask::dismiss();
}
