#pragma once

#include "state/StateModelModifier.h"

// The modifier interface of a simple model: adds setting its value.
template <class T>
class SimpleStateModelModifier : public StateModelModifier
{
public:
    // A recording modifier writes the completed context back into context.
    virtual void setValue(T const& value, StateUpdateContext& context) = 0;

    // For callers that do not want the completed context back.
    void setValue(T const& value, StateUpdateContext const& context)
    {
        auto copy = context;
        setValue(value, copy);
    }
};
