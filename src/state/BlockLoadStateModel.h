#pragma once

#include "state/DirectSimpleStateModelModifier.h"

// A flag whose value survives document loads: a load assigns the loaded tree with reason 5 through
// the direct modifiers, and this model's direct modifier ignores exactly those assignments, while
// setting the value still works. S is the flag's state class (BoolState).
template <class S>
class BlockLoadStateModel : public S
{
public:
    class BlockLoadModifier final : public DirectSimpleStateModelModifier<bool>
    {
    public:
        using DirectSimpleStateModelModifier<bool>::DirectSimpleStateModelModifier;

        void assignFrom(StateModel const& source, StateUpdateContext const& context) override
        {
            if (context.getReason() == StateUpdateContext::forced)
                return;
            DirectSimpleStateModelModifier<bool>::assignFrom(source, context);
        }
    };

    BlockLoadStateModel() : S(false) {}

    SimpleStateModelModifier<bool>& getDirectModifier() override { return blockLoadModifier; }

private:
    BlockLoadModifier blockLoadModifier{*this};
};
