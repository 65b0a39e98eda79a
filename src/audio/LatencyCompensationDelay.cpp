/*
 * Starts as a zero-length sample delay and resizes it on each sample rate change to ceil(0.016 s ×
 * rate) plus extraSamples: 768 at 48 kHz, 706 at 44.1 kHz.
 */
#include "audio/LatencyCompensationDelay.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <cmath>

LatencyCompensationDelay::LatencyCompensationDelay(ServiceProvider& serviceProvider,
                                                   Port<512, 2>* portToDelay)
    : SampleDelay(serviceProvider, portToDelay, 0)
{
    serviceProvider.getService<AudioMath>(ServiceDomain::shared).addSamplerateListener(*this);
}

void LatencyCompensationDelay::samplerateChanged(double sampleRate)
{
    resize(static_cast<int>(std::ceil(lengthSeconds * sampleRate)) + extraSamples);
}
