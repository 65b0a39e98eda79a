#pragma once

#include "state/StateModelUpdateFactory.h"

// Carries a recorded change to its model in the other tree: the installed modifier records it there.
class StateModelUpdateFactory::StateModelModificationUpdate : public UpdateTask
{
public:
    void setup(StateUpdateContext const& context, StateModelModification::Ptr change, std::int32_t taskEpoch);

    void deliver(Context& tree) override;
    // The modification goes to the tree's disposer: it may be its last holder.
    void dismiss() override;

private:
    StateUpdateContext updateContext;
    StateModelModification::Ptr modification;
    std::int32_t epoch = 0;
};
