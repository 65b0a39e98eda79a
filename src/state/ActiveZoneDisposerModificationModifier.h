#pragma once

#include "state/StateModelModificationModifier.h"

class ActiveZoneDisposer;

// The recording modifier of a disposer: hands objects sent for disposal to the tree's dispatcher,
// which posts them to the other tree.
class ActiveZoneDisposerModificationModifier final
    : public StateModelModificationModifier<StateModelModifier, ActiveZoneDisposer>
{
public:
    using StateModelModificationModifier::StateModelModificationModifier;

    void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) override
    {
        receiver->receiveSimple(context, *this, value);
    }
};
