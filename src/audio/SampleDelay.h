#pragma once

#include "audio/AudioNode.h"
#include "audio/DelayRing.h"
#include "audio/Port.h"

// Delays the two channels of a port (or of any sample arrays) by whole samples, each channel by its
// own delay. A channel with delay 0 passes unchanged but keeps recording, so that a later delay
// outputs the samples that really came that many samples earlier.
class SampleDelay : public AudioNode
{
public:
    SampleDelay(ServiceProvider& serviceProvider, Port<512, 2>* port, int maxDelay);

    // Sets both channels' delay; delays above the capacity are limited to it.
    void setDelays(int delay);
    void setDelay(int channel, int delay);
    int getDelay(int channel) const { return histories[channel].delay; }
    int getCapacity() const { return capacity; }

    // Delays the first numSamples of the port it was built for, expanding a constant port first.
    void process(int numSamples);
    void processChannel(int channel, float* samples, int numSamples);

    // Capacity becomes the next power of two at or above maxDelay; the histories start silent.
    void resize(int maxDelay);
    void clear();

private:
    struct History
    {
        DelayRing ring;
        int delay = 0;
    };

    Port<512, 2>* port;
    int capacity = 0;
    History histories[2];
};
