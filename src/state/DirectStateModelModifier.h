#pragma once

#include "state/LocalZoneContext.h"
#include "state/StateModel.h"
#include "state/StateModelModifier.h"

// What every direct modifier shares: changes are applied at once and nothing is recorded. M is the
// modifier interface, S the model class it belongs to.
template <class M, class S>
class DirectStateModelModifier : public M
{
public:
    explicit DirectStateModelModifier(S& modelToChange) : model(modelToChange) {}

    void touch(StateUpdateContext const& context) override { model.notifyListeners(effective(context)); }

    void recordModification(StateModelModification::Ptr, StateUpdateContext const&) override {}
    void applySimpleValue(StateValueVariant const&, StateUpdateContext const&) override {}
    StateModelModification::Ptr createSimpleModification(StateValueVariant const&) override { return {}; }
    StateModelModification::Ptr createSnapshotModification() override { return {}; }

    // The zone of the model's installed modifier; local while this one is current.
    ZoneContext& getZoneContext() override
    {
        auto& current = static_cast<StateModel&>(model).getModifier();
        if (&current != this)
            return current.getZoneContext();
        return LocalZoneContext::get();
    }

    StateModel& getModel() override { return model; }
    StateModelModifier::Data* getData() override { return nullptr; }
    std::shared_ptr<StateModelModifier::Data> getSharedData() override { return {}; }
    bool marksDirty() const override { return true; }

protected:
    StateUpdateContext effective(StateUpdateContext const& context) const
    {
        return context.completedWith(model.getDefaultContext());
    }

    S& model;
};
