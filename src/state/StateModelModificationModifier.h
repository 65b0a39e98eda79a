#pragma once

#include "state/FullStateModelModification.h"
#include "state/ModificationModifierSetup.h"
#include "state/StateModelModificationReceiver.h"

// The recording modifier: applies nothing itself but turns each change into modifications (a redo
// and, when the subtree keeps an edit log, an undo) for its receiver. M is the modifier interface it
// implements, S the model class it is installed on.
template <class M, class S>
class StateModelModificationModifier : public M
{
public:
    StateModelModificationModifier(S& modelToRecord, ModificationModifierSetup const& setup)
        : model(modelToRecord), receiver(setup.receiver), data(setup.data), keepUndo(setup.keepUndo),
          dirtyMarking(setup.marksDirty)
    {
        jassert(receiver != nullptr);
    }

    // A source that cannot be cloned has no snapshot to send: the change is refused.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override
    {
        auto snapshot = source.clone();
        jassert(snapshot != nullptr); // assign the members of such a model one by one
        if (snapshot == nullptr)
            return;
        auto redo = std::make_shared<FullStateModelModification>(model.getId(), std::move(snapshot));
        receiver->receive(effective(context), *this, std::move(redo), createUndo());
    }

    void touch(StateUpdateContext const& context) override { receiver->touch(effective(context), *this); }

    void recordModification(StateModelModification::Ptr modification,
                            StateUpdateContext const& context) override
    {
        receiver->receive(context, *this, std::move(modification), createUndo());
    }

    void applySimpleValue(StateValueVariant const&, StateUpdateContext const&) override {}

    StateModelModification::Ptr createSimpleModification(StateValueVariant const&) override { return {}; }
    StateModelModification::Ptr createSnapshotModification() override { return {}; }

    ZoneContext& getZoneContext() override { return receiver->getZoneContext(); }
    StateModel& getModel() override { return model; }
    StateModelModifier::Data* getData() override { return data.get(); }
    std::shared_ptr<StateModelModifier::Data> getSharedData() override { return data; }
    bool marksDirty() const override { return dirtyMarking; }

protected:
    StateUpdateContext effective(StateUpdateContext const& context) const
    {
        return context.completedWith(model.getDefaultContext());
    }

    // A snapshot of the model as it is now, when the subtree keeps undo steps and the model clones.
    StateModelModification::Ptr createUndo() const
    {
        if (!keepUndo)
            return {};
        auto snapshot = model.clone();
        if (snapshot == nullptr)
            return {};
        return std::make_shared<FullStateModelModification>(model.getId(), std::move(snapshot));
    }

    S& model;
    std::shared_ptr<StateModelModificationReceiver> receiver;
    std::shared_ptr<StateModelModifier::Data> data;
    bool keepUndo;
    bool dirtyMarking;
};
