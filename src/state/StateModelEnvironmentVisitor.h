#pragma once

#include "state/StateModelEnvironment.h"
#include "state/StateModelVisitor.h"

#include <vector>

// Runs an environment over a whole tree: in the install pass each model is visited before its members,
// in the removal pass after them.
class StateModelEnvironmentVisitor final : public StateModelVisitor, public StateModelEnvironment::Context
{
public:
    StateModelEnvironmentVisitor(StateModelEnvironment& environmentToRun, Phase phaseToRun);

    // Visits root (under rootName) and every model below it.
    void run(StateModel& root, juce::String const& rootName);

    bool enter(StateModel& model, juce::String const& memberName, AbstractMember const* member) override;
    void leave(StateModel& model, juce::String const& memberName, AbstractMember const* member) override;

    Phase getPhase() const override { return phase; }
    StateModel* getParent() const override { return parents.back(); }
    AbstractMember const* getMemberDescriptor() const override { return memberDescriptor; }

private:
    StateModelEnvironment& environment;
    Phase phase;
    std::vector<StateModel*> parents{nullptr};
    AbstractMember const* memberDescriptor = nullptr;
};
