/*
 * Creates module environments that chain each tree's own target provider with the optional
 * instance-wide environment.
 */
#include "state/ModuleStateModelEnvironmentFactory.h"

ModuleStateModelEnvironmentFactory::ModuleStateModelEnvironmentFactory(StateModelEnvironment* environment)
    : defaultEnvironment(environment)
{
}

std::unique_ptr<ModuleStateModelEnvironment>
ModuleStateModelEnvironmentFactory::create(juce::String const& name) const
{
    auto environment = std::make_unique<ModuleStateModelEnvironment>(name);
    // Appended after the provider the constructor added; a null default leaves an environment with
    // the provider alone.
    if (defaultEnvironment != nullptr)
        environment->addSharedEnvironment(*defaultEnvironment);
    return environment;
}

std::shared_ptr<ModuleStateModelEnvironment>
ModuleStateModelEnvironmentFactory::createShared(juce::String const& name, StateModel& root) const
{
    std::shared_ptr<ModuleStateModelEnvironment> environment = create(name);
    // Applied before returning, so the caller receives an environment already installed on root.
    environment->applyTo(root);
    return environment;
}
