#include "audio/ToneTovrel.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"
#include "state/WaveData.h"
#include "state/WaveOctavesStorage.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

ToneTovrel::ToneTovrel(ServiceProvider& serviceProvider, const Connections& connections)
    : AudioNode(serviceProvider), audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      modulation(connections.modulation), triggerSmoothing(connections.triggerSmoothing),
      triggerIndicator(connections.triggerIndicator), wave(&connections.wave),
      oscillator(serviceProvider, connections.oscillatorQuality, connections.modulation, connections.wave,
                 connections.oneShotEndPhase),
      controller(serviceProvider, connections.loopLength, connections.speedType),
      stage(serviceProvider, {connections.input, connections.modulation, connections.mix, connections.bandOn,
                              connections.bandFrequency, connections.bandSolo, connections.output}),
      smoother(serviceProvider, connections.modulation, smoothingSeconds)
{
    audioMath.addSamplerateListener(*this);
}

void ToneTovrel::sampleRateChanged()
{
    delaySamples = static_cast<int>(std::ceil(audioMath.getSampleRate() * smoothingSeconds));
    ring.resize(juce::nextPowerOfTwo(delaySamples));
}

int ToneTovrel::smoothingLatency() const
{
    return smoothsTriggers() ? delaySamples : 0;
}

void ToneTovrel::setWave(const WaveData& newWave, const FloatState& oneShotEndPhase)
{
    wave = &newWave;
    oscillator.setWave(newWave, oneShotEndPhase);
}

void ToneTovrel::process(int numSamples)
{
    controller.render(oscillator, numSamples, latency);
    if (smoothsTriggers())
        delayModulation(numSamples);
    else
        recordModulation(numSamples);
    if (triggerSmoothing.getValue())
    {
        modulation.expand(numSamples);
        if (numSamples > 0)
            smoother.process(numSamples);
    }
    else
        smoother.reset();
    stage.process(numSamples);
}

// Kept up to date while not delaying, so that switching the smoothing on delays the modulation as
// the processor's latency delay (which keeps recording too) delays the audio, instead of playing
// whatever the line held from before.
void ToneTovrel::recordModulation(int numSamples)
{
    if (modulation.varying)
        ring.record(modulation.samples, numSamples);
    else
        ring.recordConstant(modulation.samples[0], numSamples);
}

void ToneTovrel::delayModulation(int numSamples)
{
    float* samples = modulation.samples;
    const int delay = delaySamples;
    if (modulation.varying)
    {
        ring.delay(samples, numSamples, delay);
        return;
    }
    // A constant block stays constant when everything it delays out is that one value.
    const float in = samples[0];
    const float first = ring.past(delay);
    const int fromPast = std::min(delay, numSamples);
    ring.readPast(samples, fromPast, delay);
    std::fill(samples + fromPast, samples + numSamples, in);
    ring.recordConstant(in, numSamples);
    // Counted rather than and-ed, so that the loop vectorises.
    int differing = 0;
    for (int i = 0; i < numSamples; ++i)
        differing += samples[i] == first ? 0 : 1;
    if (differing == 0)
        modulation.setConstant(first);
    else
        modulation.varying = true;
}

void ToneTovrel::noteOn(const NoteEvent::Data&)
{
    if (controller.isRetriggered())
    {
        oscillator.setPhase(0.0);
        oscillator.start();
        if (triggerSmoothing.getValue())
        {
            // A constant wave restarts flat at its level; a varying one at its first value, with the
            // slope it has at the restarted wave's rate.
            float start = wave->constantValue;
            float slope = 0.0f;
            if (wave->hasTables && wave->sampleTable != nullptr)
            {
                const auto& values = *wave->sampleTable;
                const auto samplesPerCycle = std::max(
                    1e-12f, static_cast<float>(audioMath.getSampleRate() / oscillator.getFrequency()));
                start = values[0];
                slope = (static_cast<float>(WaveOctavesStorage<float>::count) / samplesPerCycle) *
                        (values[1] - values[0]);
            }
            smoother.arm(start, slope);
        }
    }
    triggerIndicator.getModifier().setValue(!triggerIndicator.getValue(), StateUpdateContext{});
}

void ToneTovrel::reset()
{
    oscillator.stop();
    ring.clear();
    smoother.reset();
}
