#pragma once

#include "state/DirectStateModelModifier.h"

// The embedded modifier of an array model A: assigns element by element through the elements' direct
// modifiers, then notifies the array's listeners.
template <class A>
class DirectArrayModelModifier final : public DirectStateModelModifier<StateModelModifier, A>
{
public:
    using DirectStateModelModifier<StateModelModifier, A>::DirectStateModelModifier;

    // Notifies the array's listeners also when no element changed.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override
    {
        auto const* sourceArray = dynamic_cast<A const*>(&source);
        jassert(sourceArray != nullptr); // the source must be an array of the same type
        if (sourceArray == nullptr)
            return;
        auto const completed = this->effective(context);
        for (int i = 0; i < A::numElements; ++i)
            this->model.getElement(i)->getDirectModifier().assignFrom(*sourceArray->getElement(i), completed);
        this->model.notifyListeners(completed);
    }
};
