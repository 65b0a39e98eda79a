#include "state/StateModelRootUpdate.h"

#include "state/StateModel.h"

TaskKey StateModelUpdateFactory::StateModelRootUpdate::taskKey()
{
    static juce::Identifier const name{"StateModelRootUpdate"};
    return reinterpret_cast<TaskKey>(name.getCharPointer().getAddress());
}

void StateModelUpdateFactory::StateModelRootUpdate::setup(StateUpdateContext const& context,
                                                          std::shared_ptr<StateModel const> root,
                                                          std::int32_t taskEpoch, ApplyFunction const& apply,
                                                          Context::ConflictHandler const& handler)
{
    updateContext = context;
    newRoot = std::move(root);
    epoch = taskEpoch;
    applyFunction = apply;
    conflictHandler = handler;
}

void StateModelUpdateFactory::StateModelRootUpdate::setupFrom(StateModelRootUpdate const& source)
{
    setup(source.updateContext, source.newRoot, source.epoch, source.applyFunction, source.conflictHandler);
}

void StateModelUpdateFactory::StateModelRootUpdate::deliver(Context& tree)
{
    if (epoch < tree.getEpoch())
        return;
    tree.setEpoch(epoch);
    tree.setConflictHandler(conflictHandler);
    if (applyFunction && newRoot != nullptr)
        applyFunction(updateContext, *newRoot, tree.getRoot());
}

void StateModelUpdateFactory::StateModelRootUpdate::dismiss()
{
    auto released = std::const_pointer_cast<StateModel>(std::move(newRoot));
    if (auto* tree = getTarget())
        tree->dispose(std::move(released));
    UpdateTask::dismiss();
}
