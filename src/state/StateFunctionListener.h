#pragma once

#include "state/StateListener.h"
#include "state/StateModel.h"

#include <functional>

// An owner's handle on a function called with the context of every notification of one model;
// registered at the model when made, unregistered when deleted.
class StateFunctionListener final : public StateModel::Listener, public StateListener
{
public:
    using Function = std::function<void(StateUpdateContext const&)>;

    StateFunctionListener(StateModel& model, Function functionToCall) : function(std::move(functionToCall))
    {
        model.addListener(this);
    }

    void stateModelChanged(StateUpdateContext const& context, StateModel&, void*) override
    {
        function(context);
    }

private:
    Function function;
};
