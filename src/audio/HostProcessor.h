#pragma once

#include "shell/Service.h"

// The host-facing processor as the audio nodes see it; it registers itself in the audio domain under the
// name of the processor base.
class HostProcessor
{
public:
    TOVREL_SERVICE_INTERFACE(AudioProcessorBase)

    virtual ~HostProcessor() = default;

    // The latency last reported to the host, in samples.
    virtual int getHostLatency() const = 0;
};
