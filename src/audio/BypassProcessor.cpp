/*
 * Cross-fades between the dry input and the processed output when the bypass changes. captureDry
 * copies the main bus before processing and delays it by the host latency, and preFade scales the
 * processing's input while a suspended processing resumes. mix then blends dry and wet per sample
 * with smooth-step gains delayed by the same latency. position runs from 0 (dry) to 1 (wet), and
 * the wet and dry counts let mix skip the blending once a state has held for historyLength
 * samples.
 */
#include "audio/BypassProcessor.h"

#include "audio/AudioMath.h"
#include "audio/HostProcessor.h"
#include "audio/SmoothStep.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <cmath>

namespace
{
float clampPosition(float value)
{
    // Keeps position within 0..1; a NaN fails the comparison and becomes 0.
    return value >= 0.0f ? std::min(1.0f, value) : 0.0f;
}
} // namespace

BypassProcessor::BypassProcessor(ServiceProvider& serviceProvider)
    : AudioNode(serviceProvider), audioMath(&serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      dryDelay(serviceProvider, &dry)
{
    serviceProvider.fillServiceDelayed(processor, ServiceDomain::audio);
    audioMath->addSamplerateListener(*this);
}

BypassProcessor::~BypassProcessor() = default;

void BypassProcessor::samplerateChanged(double sampleRate)
{
    // At 48 kHz this gives a history of 768 samples, rings of 1280 rounded up to 2048, and a fade
    // of 96 samples, so the step is 1/96.
    historyLength = static_cast<int>(std::ceil(0.016 * sampleRate));
    dryGainRing.allocate(historyLength + 512);
    wetGainRing.allocate(historyLength + 512);
    const float fadeSamples = std::trunc(static_cast<float>(sampleRate) * 0.002f);
    // Rates below 500 Hz would give no fade length at all: switch within one sample instead.
    step = fadeSamples >= 1.0f ? 1.0f / fadeSamples : 1.0f;
    resetToTarget();
}

void BypassProcessor::resetToTarget()
{
    position = bypassed ? 0.0f : 1.0f;
    wetGain = position;
    // Counts already at historyLength let mix go straight to pass-through or full dry.
    wetCount = bypassed ? 0 : static_cast<uint64_t>(historyLength);
    dryCount = bypassed ? static_cast<uint64_t>(historyLength) : 0;
    resuming = false;
    dryDelay.clear();
    dryGainRing.fill(1.0f - position);
    wetGainRing.fill(position);
}

void BypassProcessor::captureDry(int offset, int numSamples, const juce::AudioBuffer<float>& mainBus)
{
    // Nothing is captured while fully wet before a sample rate has sized the history; a mono bus
    // copies channel 0 into both dry channels.
    if (mainBus.getNumChannels() == 0 || (historyLength <= 0 && !bypassed && wetGain >= 1.0f))
        return;
    const int rightChannel = mainBus.getNumChannels() > 1 ? 1 : 0;
    std::copy_n(mainBus.getReadPointer(0, offset), numSamples, dry.left);
    std::copy_n(mainBus.getReadPointer(rightChannel, offset), numSamples, dry.right);
    dry.varying = true;
    if (historyLength > 0)
    {
        dryDelay.setDelays(getReportedLatency());
        dryDelay.process(numSamples);
    }
}

void BypassProcessor::preFade(int offset, int numSamples, juce::AudioBuffer<float>& mainBus)
{
    if (!resuming)
        return;
    // Fully bypassed while resuming: the processing gets silence.
    if (bypassed && position == 0.0f)
    {
        for (int channel = 0; channel < mainBus.getNumChannels(); ++channel)
            juce::FloatVectorOperations::clear(mainBus.getWritePointer(channel, offset), numSamples);
        return;
    }
    // The gains run ahead of position by i steps without moving it, since fade advances it.
    // Together with the square-root wet gain used while resuming, the two roots give the
    // smooth-step gain to a signal the processing passes unchanged.
    const float s = signedStep();
    for (int channel = 0; channel < mainBus.getNumChannels(); ++channel)
    {
        float* samples = mainBus.getWritePointer(channel, offset);
        for (int i = 0; i < numSamples; ++i)
            samples[i] *= std::sqrt(smoothStep(clampPosition(position + static_cast<float>(i) * s)));
    }
}

void BypassProcessor::mix(int offset, int numSamples, juce::AudioBuffer<float>& mainBus)
{
    if (mainBus.getNumChannels() == 0 || (!bypassed && wetCount >= static_cast<uint64_t>(historyLength)))
        return;
    if (bypassed && dryCount >= static_cast<uint64_t>(historyLength))
        replaceByDry(offset, numSamples, mainBus);
    else
        fade(offset, numSamples, mainBus);
    // Resuming ends once the fade reaches fully wet.
    if (resuming && position == 1.0f)
        resuming = false;
}

void BypassProcessor::replaceByDry(int offset, int numSamples, juce::AudioBuffer<float>& mainBus)
{
    mainBus.copyFrom(0, offset, dry.left, numSamples);
    if (mainBus.getNumChannels() > 1)
        mainBus.copyFrom(1, offset, dry.right, numSamples);
}

void BypassProcessor::fade(int offset, int numSamples, juce::AudioBuffer<float>& mainBus)
{
    float* left = mainBus.getWritePointer(0, offset);
    float* right = mainBus.getNumChannels() > 1 ? mainBus.getWritePointer(1, offset) : nullptr;
    const float s = signedStep();
    const int latency = getReportedLatency();
    for (int i = 0; i < numSamples; ++i)
    {
        // Each sample advances position by one step before its gain is taken.
        position = clampPosition(position + s);
        const float g = smoothStep(position);
        float dryGain = 1.0f - g;
        float wet = resuming ? std::sqrt(g) : g;
        if (historyLength > 0)
        {
            dryGain = dryGainRing.push(dryGain, latency);
            wet = wetGainRing.push(wet, latency);
        }
        left[i] = dry.left[i] * dryGain + left[i] * wet;
        if (right != nullptr)
            right[i] = dry.right[i] * dryGain + right[i] * wet;
        wetGain = wet;
        // The counts track position, not the delayed gains; any sample away from 0 or 1 restarts
        // them.
        wetCount = position == 1.0f ? wetCount + 1 : 0;
        dryCount = position == 0.0f ? dryCount + 1 : 0;
    }
}

int BypassProcessor::getReportedLatency() const
{
    // Returns 0 until the host processor is registered.
    return processor != nullptr ? processor->getHostLatency() : 0;
}

void BypassProcessor::GainRing::allocate(int minimumSize)
{
    // A power of two lets the index wrap by mask, and the minimum of 1 keeps mask from going
    // negative: 1280 gives 2048 and a mask of 2047.
    const int size = std::max(1, juce::nextPowerOfTwo(minimumSize));
    gains.assign(static_cast<std::size_t>(size), 0.0f);
    mask = size - 1;
    writeIndex = 0;
}

float BypassProcessor::GainRing::push(float gain, int delay)
{
    gains[static_cast<std::size_t>(writeIndex)] = gain;
    writeIndex = (writeIndex + 1) & mask;
    // Latencies beyond the ring read its oldest entry rather than wrapping into newer ones.
    const int lookBack = std::min(delay, mask);
    // With delay 0 this returns the gain just written; with delay 3 it returns the one written
    // three pushes before.
    return gains[static_cast<std::size_t>((writeIndex - (lookBack + 1)) & mask)];
}
