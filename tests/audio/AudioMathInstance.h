#pragma once

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <memory>

// A registry holding only the transport, prepared at a sample rate: enough for a node under test.
struct AudioMathInstance
{
    explicit AudioMathInstance(double sampleRate) : math(addTransport(provider))
    {
        math.prepare(512, sampleRate);
        math.resetPositionHistory();
    }

    static AudioMath& addTransport(ServiceProvider& registry)
    {
        registry.addService(ServiceDomain::shared, std::make_unique<AudioMath>(registry));
        return registry.getService<AudioMath>(ServiceDomain::shared);
    }

    ServiceProvider provider;
    AudioMath& math;
};
