#pragma once

#include "state/StateModel.h"
#include "state/StateModelModification.h"

// A change that makes the target equal to a snapshot of a model.
class FullStateModelModification final : public StateModelModification
{
public:
    FullStateModelModification(std::uint32_t targetId, std::unique_ptr<StateModel> snapshotToApply);

    void apply(StateModelModifier& target, StateUpdateContext const& context) const override;

    StateModel const& getSnapshot() const { return *snapshot; }

private:
    std::unique_ptr<StateModel> snapshot;
};
