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
    histories[channel].delay = std::clamp(delay, 0, capacity);
}

void SampleDelay::process(int numSamples)
{
    jassert(port != nullptr);
    port->expand(numSamples);
    processChannel(0, port->left, numSamples);
    processChannel(1, port->right, numSamples);
}

void SampleDelay::processChannel(int channel, float* samples, int numSamples)
{
    auto& history = histories[channel];
    if (history.delay == 0)
    {
        record(history, samples, numSamples);
        return;
    }
    float* ring = history.samples.data();
    const int mask = history.mask;
    int writeIndex = history.writeIndex;
    for (int i = 0; i < numSamples; ++i)
    {
        const float in = samples[i];
        samples[i] = ring[(writeIndex - history.delay) & mask];
        ring[writeIndex] = in;
        writeIndex = (writeIndex + 1) & mask;
    }
    history.writeIndex = writeIndex;
}

void SampleDelay::record(History& history, const float* samples, int numSamples)
{
    const int size = static_cast<int>(history.samples.size());
    const int count = std::min(numSamples, size);
    const float* source = samples + (numSamples - count);
    for (int i = 0; i < count; ++i)
        history.samples[static_cast<std::size_t>((history.writeIndex + i) & history.mask)] = source[i];
    history.writeIndex = (history.writeIndex + count) & history.mask;
}

void SampleDelay::resize(int maxDelay)
{
    capacity = juce::nextPowerOfTwo(std::max(0, maxDelay));
    const int size = std::max(1, capacity);
    for (auto& history : histories)
    {
        history.samples.assign(static_cast<std::size_t>(size), 0.0f);
        history.mask = size - 1;
        history.writeIndex = 0;
        history.delay = std::min(history.delay, capacity);
    }
}

void SampleDelay::clear()
{
    for (auto& history : histories)
    {
        std::fill(history.samples.begin(), history.samples.end(), 0.0f);
        history.writeIndex = 0;
    }
}
