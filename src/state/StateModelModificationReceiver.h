#pragma once

#include "state/StateModelModification.h"
#include "state/StateValueVariant.h"

class StateModelModifier;
class ZoneContext;

// Where recording modifiers hand their changes: the modification dispatchers of the two trees.
class StateModelModificationReceiver
{
public:
    virtual ~StateModelModificationReceiver() = default;

    // undo may be empty.
    virtual void receive(StateUpdateContext const& context, StateModelModifier& modifier,
                         StateModelModification::Ptr redo, StateModelModification::Ptr undo) = 0;
    virtual void receiveSimple(StateUpdateContext const& context, StateModelModifier& modifier,
                               StateValueVariant const& value) = 0;
    virtual void touch(StateUpdateContext const& context, StateModelModifier& modifier) = 0;
    virtual ZoneContext& getZoneContext() = 0;
};
