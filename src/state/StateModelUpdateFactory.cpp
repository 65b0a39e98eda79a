/*
 * Each post takes a task from the pool of its kind. It stamps the task with the origin tree's
 * current epoch and prepares it with the origin factory. The receiving tree's context later
 * compares that epoch with its own. Root updates arrive a second way too: a root update that ran
 * at a linked factory is piped here, copied into a task of this pool and prepared again.
 */
#include "state/StateModelUpdateFactory.h"

#include "state/StateModelInform.h"
#include "state/StateModelModificationUpdate.h"
#include "state/StateModelRootUpdate.h"
#include "state/StateModelSimpleModificationUpdate.h"

namespace
{
// Every pool except the simple-update pool starts with this many tasks.
constexpr int poolSize = 32;
// A pool that runs out grows by this many tasks.
constexpr int growStep = 8;
} // namespace

// The simple pool holds two tasks per host parameter plus the headroom. For example, 100
// parameters give 2 × 100 + 256 = 456 tasks.
StateModelUpdateFactory::StateModelUpdateFactory(Context& context, int count)
    : TargetedTaskFactory(&context), informs(poolSize, growStep), modifications(poolSize, growStep),
      simples(2 * count + simpleHeadroom, growStep), rootUpdates(poolSize, growStep)
{
    // The pipe makes pipeRootUpdate the handler for root updates passed on from a linked factory.
    addPipe(std::make_unique<Pipe<StateModelRootUpdate, StateModelUpdateFactory>>(
        *this, &StateModelUpdateFactory::pipeRootUpdate));
}

StateModelUpdateFactory::~StateModelUpdateFactory() = default;

void StateModelUpdateFactory::postModificationUpdate(StateUpdateContext const& context,
                                                     StateModelModification::Ptr modification,
                                                     StateModelUpdateFactory& origin)
{
    auto* task = modifications.take();
    // The epoch comes from the sending tree. A root update that moves the receiving tree on first
    // makes this task stale there.
    task->setup(context, std::move(modification), origin.getContext().getEpoch());
    prepare(*task, &origin);
}

void StateModelUpdateFactory::postSimpleModificationUpdate(StateUpdateContext const& context,
                                                           StateValueVariant const& value,
                                                           std::uint32_t modelId,
                                                           StateModelUpdateFactory& origin)
{
    auto* task = simples.take();
    task->setup(context, value, modelId, origin.getContext().getEpoch());
    prepare(*task, &origin);
}

void StateModelUpdateFactory::postInform(StateUpdateContext const& context, std::uint32_t modelId,
                                         StateModelUpdateFactory& origin)
{
    auto* task = informs.take();
    task->setup(context, modelId, origin.getContext().getEpoch());
    prepare(*task, &origin);
}

StateModelUpdateFactory::StateModelRootUpdate& StateModelUpdateFactory::takeRootUpdate()
{
    return *rootUpdates.take();
}

void StateModelUpdateFactory::pipeRootUpdate(StateModelRootUpdate& source, LinkableTaskFactory* origin)
{
    auto& task = takeRootUpdate();
    // The copy shares the source's new root and its holder of replaced texts. The second tree then
    // appends to that holder.
    task.setupFrom(source);
    prepare(task, origin);
}
