#pragma once

#include "audio/SampleDelay.h"
#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"

// A sample delay whose capacity follows a fixed time (16 ms) at the current sample rate, enough for
// the latencies the processor reports.
class LatencyCompensationDelay : public SampleDelay, public AbstractBroadcaster<SamplerateListener>::Listener
{
public:
    LatencyCompensationDelay(ServiceProvider& serviceProvider, Port<512, 2>* port);

    void samplerateChanged(double sampleRate) override;

private:
    double lengthSeconds = 0.016;
    int extraSamples = 0;
};
