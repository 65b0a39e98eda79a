#pragma once

#include "state/StateModelUpdateFactory.h"

// Tells a model of the other tree that it changed, without a value: its installed modifier's touch.
class StateModelUpdateFactory::StateModelInform : public UpdateTask
{
public:
    void setup(StateUpdateContext const& context, std::uint32_t modelId, std::int32_t taskEpoch);

    void deliver(Context& tree) override;

private:
    std::uint32_t id = 0;
    StateUpdateContext updateContext;
    std::int32_t epoch = 0;
};
