#pragma once

#include "shell/Service.h"
#include "state/ModificationTargetProvider.h"
#include "state/StateModelEnvironment.h"
#include "state/StateModelModification.h"
#include "state/StateModelModifier.h"

#include <cstdint>
#include <vector>

// Numbers the models of a tree in pre-order (the root 0) and finds them by id. Two trees of the same
// structure get the same ids, so a change made on one finds its model in the other.
class StateModelTreeTargetProvider
    : public ModificationTargetProvider<StateModelModifier, StateUpdateContext, StateModelModification>,
      public StateModelEnvironment,
      public Service
{
public:
    TOVREL_SERVICE_INTERFACE(StateModelTreeTargetProvider)

    // name: the module environment the provider belongs to ("audio", "ui" or the requester of a load).
    explicit StateModelTreeTargetProvider(juce::String name);

    void visit(StateModel& model, juce::String const& memberName, Context const& context) override;

    // The direct modifier of the modification's model; null when the tree has no such model.
    StateModelModifier* getTarget(StateModelModification const& modification) override;
    StateUpdateContext getDefaultContext(StateModelModifier& target) override;

    // Null for an id outside the tree and for a model taken out of it.
    StateModel* getModel(std::uint32_t id) const;
    std::size_t getModelCount() const { return models.size(); }
    juce::String const& getName() const { return name; }

private:
    juce::String name;
    std::vector<StateModel*> models;
};
