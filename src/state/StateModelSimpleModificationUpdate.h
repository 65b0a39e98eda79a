#pragma once

#include "state/StateModelUpdateFactory.h"

// Carries one simple value to its model in the other tree: the installed modifier applies it there.
class StateModelUpdateFactory::StateModelSimpleModificationUpdate : public UpdateTask
{
public:
    void setup(StateUpdateContext const& context, StateValueVariant const& newValue, std::uint32_t modelId,
               std::int32_t taskEpoch);

    void deliver(Context& tree) override;
    // A shared object goes to the tree's disposer; plain values stay in the pooled task.
    void dismiss() override;

private:
    StateUpdateContext updateContext;
    StateValueVariant value;
    std::uint32_t id = 0;
    std::int32_t epoch = 0;
};
