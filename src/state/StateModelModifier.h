#pragma once

#include "state/StateModelModification.h"
#include "state/StateUpdateContext.h"
#include "state/StateValueVariant.h"

class StateModel;
class ZoneContext;

// The path through which every change of a model is made: a direct modifier applies it at once, a
// recording modifier hands it to its receiver.
class StateModelModifier
{
public:
    // What all recording modifiers of one subtree share.
    class Data
    {
    public:
        virtual ~Data() = default;
    };

    virtual ~StateModelModifier() = default;

    // Makes the model equal to source, a model of the same type.
    virtual void assignFrom(StateModel const& source, StateUpdateContext const& context) = 0;
    // Reports the model as changed without changing it.
    virtual void touch(StateUpdateContext const& context) = 0;
    virtual void recordModification(StateModelModification::Ptr modification,
                                    StateUpdateContext const& context) = 0;
    virtual void applySimpleValue(StateValueVariant const& value, StateUpdateContext const& context) = 0;
    virtual StateModelModification::Ptr createSimpleModification(StateValueVariant const& value) = 0;
    virtual StateModelModification::Ptr createSnapshotModification() = 0;
    virtual ZoneContext& getZoneContext() = 0;
    virtual StateModel& getModel() = 0;
    virtual Data* getData() = 0;
    virtual std::shared_ptr<Data> getSharedData() = 0;
    // Whether changes through this modifier may set the document's dirty flag.
    virtual bool marksDirty() const = 0;
};
