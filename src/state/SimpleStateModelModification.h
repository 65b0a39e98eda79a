#pragma once

#include "state/SimpleStateModelModifier.h"
#include "state/StateModelModification.h"

// The recorded change of one simple value.
template <class T>
class SimpleStateModelModification final : public StateModelModification
{
public:
    // replacedValue is kept, never applied: a text shares its characters with every copy, and the copy
    // the audio-side tree drops when it applies the change must not be the last one. The modification
    // holds it until it is released, on the side that made it.
    SimpleStateModelModification(std::uint32_t targetId, T newValue, T replacedValue = {})
        : StateModelModification(targetId), value(std::move(newValue)), replaced(std::move(replacedValue))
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
    T replaced;
};
