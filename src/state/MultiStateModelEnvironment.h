#pragma once

#include "state/StateModelEnvironment.h"

#include <memory>
#include <vector>

// Visits with several environments, in the order they were added.
class MultiStateModelEnvironment : public StateModelEnvironment
{
public:
    void visit(StateModel& model, juce::String const& memberName, Context const& context) override;

    // Appends an environment and owns it.
    void addEnvironment(std::unique_ptr<StateModelEnvironment> environment);
    // Appends an environment that outlives this one.
    void addSharedEnvironment(StateModelEnvironment& environment);

private:
    std::vector<StateModelEnvironment*> order;
    std::vector<std::unique_ptr<StateModelEnvironment>> owned;
};
