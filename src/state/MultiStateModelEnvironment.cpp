/*
 * Fans each visit out to the environments in the order they were added, owning only those passed
 * by unique_ptr.
 */
#include "state/MultiStateModelEnvironment.h"

void MultiStateModelEnvironment::visit(StateModel& model, juce::String const& memberName,
                                       Context const& context)
{
    for (auto* environment : order)
        environment->visit(model, memberName, context);
}

void MultiStateModelEnvironment::addEnvironment(std::unique_ptr<StateModelEnvironment> environment)
{
    // The pointer is recorded before the move, because environment is empty afterwards.
    order.push_back(environment.get());
    owned.push_back(std::move(environment));
}

void MultiStateModelEnvironment::addSharedEnvironment(StateModelEnvironment& environment)
{
    order.push_back(&environment);
}
