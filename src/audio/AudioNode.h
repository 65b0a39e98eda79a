#pragma once

#include "shell/ServiceProviderCarrier.h"

// Base of every processing node: a node finds the services it works with in its instance's registry
// while it is built, never on the audio thread.
class AudioNode : public ServiceProviderCarrier
{
public:
    explicit AudioNode(ServiceProvider& serviceProvider) : ServiceProviderCarrier(&serviceProvider) {}
};
