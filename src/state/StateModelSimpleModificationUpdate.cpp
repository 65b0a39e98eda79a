/*
 * Carries one simple value, addressed by model id, to the receiving tree. Delivery passes the
 * epoch rule, with the conflict handler as a fallback, and then applies the value through the
 * model's installed modifier. Dismissal releases a shared object in the value to the disposer.
 */
#include "state/StateModelSimpleModificationUpdate.h"

#include "state/StateModel.h"
#include "state/StateModelModifier.h"

void StateModelUpdateFactory::StateModelSimpleModificationUpdate::setup(StateUpdateContext const& context,
                                                                        StateValueVariant const& newValue,
                                                                        std::uint32_t modelId,
                                                                        std::int32_t taskEpoch)
{
    updateContext = context;
    value = newValue;
    id = modelId;
    epoch = taskEpoch;
}

void StateModelUpdateFactory::StateModelSimpleModificationUpdate::deliver(Context& tree)
{
    // A stale update can still apply when the tree's conflict handler answers false.
    if (!tree.admitsSimple(updateContext, epoch, id))
        return;
    // An id with no model in this tree drops the value.
    if (auto* model = tree.findModel(id))
        model->getModifier().applySimpleValue(value, updateContext);
}

void StateModelUpdateFactory::StateModelSimpleModificationUpdate::dismiss()
{
    // Only the shared-object alternative is released here. A Deletable pointer is not owned and
    // stays untouched.
    if (auto* shared = std::get_if<std::shared_ptr<void>>(&value))
    {
        // Moving out leaves an empty pointer in the variant, so the recycled task holds no
        // reference.
        auto released = std::move(*shared);
        if (auto* tree = getTarget())
            tree->dispose(std::move(released));
    }
    UpdateTask::dismiss();
}
