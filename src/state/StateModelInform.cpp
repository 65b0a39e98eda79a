/*
 * Takes a model id, a context and an epoch to the other tree, where it touches the current
 * modifier of the matching model.
 */
#include "state/StateModelInform.h"

#include "state/StateModel.h"
#include "state/StateModelModifier.h"

void StateModelUpdateFactory::StateModelInform::setup(StateUpdateContext const& context,
                                                      std::uint32_t modelId, std::int32_t taskEpoch)
{
    id = modelId;
    updateContext = context;
    epoch = taskEpoch;
}

void StateModelUpdateFactory::StateModelInform::deliver(Context& tree)
{
    // The tree may refuse the task for its context and epoch; an id with no model there is
    // skipped.
    if (!tree.admits(updateContext, epoch))
        return;
    if (auto* model = tree.findModel(id))
        model->getModifier().touch(updateContext);
}
