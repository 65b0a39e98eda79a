/*
 * Builds a tree's environment with its target provider first, and runs the install or removal pass
 * over a root.
 */
#include "state/ModuleStateModelEnvironment.h"

#include "state/StateModelEnvironmentVisitor.h"

ModuleStateModelEnvironment::ModuleStateModelEnvironment(juce::String name)
{
    auto provider = std::make_unique<StateModelTreeTargetProvider>(std::move(name));
    // The raw pointer is kept for getTargetProvider, because the base owns the provider once it is
    // moved in.
    targetProvider = provider.get();
    addEnvironment(std::move(provider));
}

void ModuleStateModelEnvironment::applyTo(StateModel& root)
{
    StateModelEnvironmentVisitor(*this, StateModelEnvironment::Context::install).run(root, "state");
}

void ModuleStateModelEnvironment::removeFrom(StateModel& root)
{
    StateModelEnvironmentVisitor(*this, StateModelEnvironment::Context::removal).run(root, "state");
}
