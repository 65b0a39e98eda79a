#pragma once

#include "audio/AudioMath.h"
#include "audio/FilterAudioMath.h"
#include "audio/WaveAudioMath.h"
#include "shell/ServiceProvider.h"

#include <memory>

// A registry holding only the transport and its filter and wave views, prepared at a sample rate:
// enough for a node under test.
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
        auto& math = registry.getService<AudioMath>(ServiceDomain::shared);
        registry.addService(ServiceDomain::shared, std::make_unique<FilterAudioMath>(math));
        registry.addService(ServiceDomain::shared,
                            std::make_unique<WaveAudioMath>(math, WaveAudioMath::tableSpanSeconds));
        return math;
    }

    ServiceProvider provider;
    AudioMath& math;
};
