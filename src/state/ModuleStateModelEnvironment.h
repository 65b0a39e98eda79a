#pragma once

#include "shell/Service.h"
#include "state/MultiStateModelEnvironment.h"
#include "state/StateModelTreeTargetProvider.h"

// The environment of one state tree: its own target provider first (so every model has its id before
// any later environment sees it), then the instance-wide environment and, for the two live trees, the
// dispatcher environment that installs the recording modifiers.
class ModuleStateModelEnvironment : public MultiStateModelEnvironment, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(ModuleStateModelEnvironment)

    explicit ModuleStateModelEnvironment(juce::String name);

    // The install pass over the tree, the root visited as "state".
    void applyTo(StateModel& root);
    // The removal pass: direct modifiers back, ids forgotten by the provider.
    void removeFrom(StateModel& root);

    StateModelTreeTargetProvider& getTargetProvider() const { return *targetProvider; }

private:
    StateModelTreeTargetProvider* targetProvider;
};
