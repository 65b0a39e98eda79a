/*
 * Holds what the tasks of one tree run against. It looks up models by id, decides whether a task
 * passes the epoch rule and routes released objects to the disposer.
 */
#include "state/StateModelUpdateFactoryContext.h"

#include "state/Disposer.h"
#include "state/StateModelTreeTargetProvider.h"
#include "state/StateUpdateContext.h"

StateModelUpdateFactoryContext::StateModelUpdateFactoryContext(StateModel& treeRoot,
                                                               StateModelTreeTargetProvider& treeTargets,
                                                               Disposer* treeDisposer)
    : root(treeRoot), targetProvider(treeTargets), disposer(treeDisposer)
{
}

StateModel* StateModelUpdateFactoryContext::findModel(std::uint32_t id) const
{
    return targetProvider.getModel(id);
}

bool StateModelUpdateFactoryContext::admits(StateUpdateContext const& context, std::int32_t taskEpoch) const
{
    // Only an equal epoch passes; an older or newer task is stale. For example, with tree epoch 4
    // a task stamped 3 or 5 applies only when its context has ignoresEpoch set.
    return taskEpoch == epoch || context.hasFlag(StateUpdateContext::ignoresEpoch);
}

bool StateModelUpdateFactoryContext::admitsSimple(StateUpdateContext const& context, std::int32_t taskEpoch,
                                                  std::uint32_t modelId) const
{
    if (admits(context, taskEpoch))
        return true;
    // Without a handler every stale simple update is dropped. With one, it applies only when the
    // handler answers false.
    return conflictHandler && !conflictHandler(epoch, taskEpoch, modelId);
}

void StateModelUpdateFactoryContext::dispose(std::shared_ptr<void> object) const
{
    // A null object is skipped. Without a disposer the object is released when this call returns,
    // which destroys it if nothing else holds it.
    if (disposer != nullptr && object != nullptr)
        disposer->dispose(std::move(object));
}
