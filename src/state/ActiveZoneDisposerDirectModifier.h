#pragma once

#include "state/DirectStateModelModifier.h"

class ActiveZoneDisposer;

// The embedded modifier of a disposer. The disposer holds no value: assigning and touching only
// notify, and a simple value is an object sent for disposal.
class ActiveZoneDisposerDirectModifier final
    : public DirectStateModelModifier<StateModelModifier, ActiveZoneDisposer>
{
public:
    using DirectStateModelModifier::DirectStateModelModifier;

    // Copies nothing, the active flag least of all.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override;
    // Deletes an object sent by pointer when this disposer is the receiving one. The active disposer
    // applies its own sends too, and the object must die once, on the receiving side. Shared objects
    // are left to their last holder.
    void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) override;
};
