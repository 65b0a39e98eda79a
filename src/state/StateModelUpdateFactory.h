#pragma once

#include "shell/MultiOutputFifo.h"
#include "shell/Recycler.h"
#include "shell/Service.h"
#include "shell/TargetedTaskFactory.h"
#include "state/StateModelModification.h"
#include "state/StateModelUpdateFactoryContext.h"
#include "state/StateValueVariant.h"

// Turns the changes of one state tree into pooled update tasks for the other tree: called on the peer
// factory (the other tree's) with the caller's own factory as origin, it queues the task into the
// peer's queue, where the task finds its model by id and changes it through the installed modifier.
// A root update that ran at a linked factory is taken over here, so one post replaces both trees.
class StateModelUpdateFactory : public TargetedTaskFactory<StateModelUpdateFactoryContext>, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(StateModelUpdateFactory)

    using Context = StateModelUpdateFactoryContext;
    using UpdateTask = RecycableTaskFactory::RecyclableTask<TargetedTaskFactory<Context>::TargetedTask>;

    class StateModelInform;
    class StateModelModificationUpdate;
    class StateModelSimpleModificationUpdate;
    class StateModelRootUpdate;

    // The audio side's returns between two timer ticks (the replaced values of a load, host automation on
    // every block) come on top of the parameters' own updates; an empty pool allocates on the audio thread.
    static constexpr int simpleHeadroom = 256;

    // count: the host-parameter count; the simple-update pool holds twice as many tasks and a headroom.
    StateModelUpdateFactory(Context& context, int count);
    ~StateModelUpdateFactory() override;

    void postModificationUpdate(StateUpdateContext const& context, StateModelModification::Ptr modification,
                                StateModelUpdateFactory& origin);
    void postSimpleModificationUpdate(StateUpdateContext const& context, StateValueVariant const& value,
                                      std::uint32_t modelId, StateModelUpdateFactory& origin);
    void postInform(StateUpdateContext const& context, std::uint32_t modelId,
                    StateModelUpdateFactory& origin);

    // A pooled root update for the caller to set up and post through this factory.
    StateModelRootUpdate& takeRootUpdate();

    Context& getContext() const { return *getTarget(); }

private:
    template <class Task>
    using Pool = Recycler<Task, MultiOutputFifo>;

    void pipeRootUpdate(StateModelRootUpdate& source, LinkableTaskFactory* origin);

    Pool<StateModelInform> informs;
    Pool<StateModelModificationUpdate> modifications;
    Pool<StateModelSimpleModificationUpdate> simples;
    Pool<StateModelRootUpdate> rootUpdates;
};
