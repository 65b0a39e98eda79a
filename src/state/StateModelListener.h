#pragma once

#include "state/StateUpdateContext.h"

class StateModel;

// Told of every change and every touch of the state models it listens to.
class StateModelListener
{
public:
    virtual ~StateModelListener() = default;

    // detail is null for every notification of a state model.
    virtual void stateModelChanged(StateUpdateContext const& context, StateModel& model, void* detail) = 0;
};
