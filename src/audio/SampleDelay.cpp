/*
 * Delays each of a port's two channels through its own DelayRing, with a delay that setDelay
 * clamps to a power-of-two capacity that resize sets. process expands the port and then runs
 * processChannel on each channel in place.
 */
#include "audio/SampleDelay.h"

#include <juce_core/juce_core.h>

#include <algorithm>

SampleDelay::SampleDelay(ServiceProvider& serviceProvider, Port<512, 2>* portToDelay, int maxDelay)
    : AudioNode(serviceProvider), port(portToDelay)
{
    resize(maxDelay);
}

void SampleDelay::setDelays(int delay)
{
    setDelay(0, delay);
    setDelay(1, delay);
}

void SampleDelay::setDelay(int channel, int delay)
{
    // A negative delay becomes 0, and one above the capacity becomes the capacity.
    histories[channel].delay = std::clamp(delay, 0, capacity);
}

void SampleDelay::process(int numSamples)
{
    jassert(port != nullptr);
    // A constant port may hold only its first sample, so both channels are filled out before the
    // rings read them sample by sample.
    port->expand(numSamples);
    processChannel(0, port->left, numSamples);
    processChannel(1, port->right, numSamples);
}

void SampleDelay::processChannel(int channel, float* samples, int numSamples)
{
    auto& history = histories[channel];
    history.ring.delay(samples, numSamples, history.delay);
}

void SampleDelay::resize(int maxDelay)
{
    // For example, maxDelay 300 gives a capacity of 512, and any negative maxDelay counts as 0.
    capacity = juce::nextPowerOfTwo(std::max(0, maxDelay));
    for (auto& history : histories)
    {
        // The ring keeps at least one entry even when the capacity comes out as 0.
        history.ring.resize(std::max(1, capacity));
        // A delay set under a larger capacity is cut to the new one, so it never reaches past the
        // ring.
        history.delay = std::min(history.delay, capacity);
    }
}

void SampleDelay::clear()
{
    // Only the recorded samples are dropped; each channel keeps its delay.
    for (auto& history : histories)
        history.ring.clear();
}
