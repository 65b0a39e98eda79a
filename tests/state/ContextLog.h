#pragma once

#include "state/StateModel.h"

#include <vector>

// Keeps the context of every notification of the models it listens to.
class ContextLog final : public StateModel::Listener
{
public:
    std::vector<std::uint32_t> contexts;

    void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
    {
        contexts.push_back(context.getBits());
    }
};
