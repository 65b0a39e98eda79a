#pragma once

#include "shell/Service.h"
#include "state/ModuleStateModelEnvironment.h"

#include <memory>

// Makes the module environment of each state tree: the live trees' and those of loaded documents.
class ModuleStateModelEnvironmentFactory : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(ModuleStateModelEnvironmentFactory)

    // defaultEnvironment: the instance-wide environment every tree also gets (not owned); may be null.
    explicit ModuleStateModelEnvironmentFactory(StateModelEnvironment* defaultEnvironment);

    // A new environment named after its tree: its own target provider, then the default environment.
    std::unique_ptr<ModuleStateModelEnvironment> create(juce::String const& name) const;
    // A new environment already applied to root, for a loaded document that keeps it.
    std::shared_ptr<ModuleStateModelEnvironment> createShared(juce::String const& name,
                                                              StateModel& root) const;

private:
    StateModelEnvironment* defaultEnvironment;
};
