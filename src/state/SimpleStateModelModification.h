#pragma once

#include "state/SimpleStateModelModifier.h"
#include "state/StateModelModification.h"

// The recorded change of one simple value.
template <class T>
class SimpleStateModelModification final : public StateModelModification
{
public:
    SimpleStateModelModification(std::uint32_t targetId, T newValue)
        : StateModelModification(targetId), value(std::move(newValue))
    {
    }

    // The target must be the modifier of a simple model of the same type; any other is left alone.
    void apply(StateModelModifier& target, StateUpdateContext const& context) const override
    {
        if (auto* simpleTarget = dynamic_cast<SimpleStateModelModifier<T>*>(&target))
            simpleTarget->setValue(value, context);
        else
            jassertfalse;
    }

    T const& getValue() const { return value; }

private:
    T value;
};
