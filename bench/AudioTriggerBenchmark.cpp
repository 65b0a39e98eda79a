/*
 * Times the audio trigger's processing of one 512-sample stereo slice per iteration for each of
 * three detection algorithms, fed from a one-second synthetic drum loop. The provider gets
 * AudioMath first, because FilterAudioMath is built from a reference to it, and then AllPortsBase,
 * whose input port the benchmark fills directly before each call. AudioMath is prepared for 512
 * samples at 48 kHz before the trigger is built. The read position advances slice by slice through
 * the signal, so successive iterations see different audio.
 */
#include "audio/AllPortsBase.h"
#include "audio/AudioMath.h"
#include "audio/AudioTriggerProcessor.h"
#include "audio/FilterAudioMath.h"
#include "document/AudioTriggerState.h"
#include "document/InputMonitoringStateModel.h"
#include "shell/ServiceProvider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// One second of a bass tone with a decaying noise burst every quarter second.
std::vector<float> drumLoop(int sampleRate)
{
    std::vector<float> signal(static_cast<size_t>(sampleRate));
    // A fixed seed makes the noise, and so the whole signal, the same on every run.
    juce::Random random(7);
    for (size_t i = 0; i < signal.size(); ++i)
    {
        const double t = static_cast<double>(i) / sampleRate;
        // Time since the last hit wraps every 0.25 s. The hit envelope falls with a 30 ms time
        // constant, so 30 ms after a hit it is e^-1, about 0.37 of its peak.
        const double sinceHit = std::fmod(t, 0.25);
        const double bass = 0.3 * std::sin(2.0 * std::numbers::pi * 55.0 * t);
        const double hit = std::exp(-sinceHit / 0.03) * (random.nextFloat() * 2.0f - 1.0f);
        signal[i] = static_cast<float>(bass + 0.6 * hit);
    }
    return signal;
}

// The trigger's whole path per 512-sample stereo slice: copy, pre-filter, detection function, onsets,
// events. The argument is the detection algorithm.
void audioTriggerSlice(benchmark::State& state)
{
    constexpr int sliceSize = 512;
    ServiceProvider provider;
    provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
    auto& math = provider.getService<AudioMath>(ServiceDomain::shared);
    provider.addService(ServiceDomain::shared, std::make_unique<FilterAudioMath>(math));
    provider.addService(ServiceDomain::audio, std::make_unique<AllPortsBase>());
    math.prepare(sliceSize, 48000.0);
    auto& ports = provider.getService<AllPortsBase>(ServiceDomain::audio);
    AudioTriggerState triggerState;
    InputMonitoringStateModel inputMonitoring;
    BoolState editorOpen{false};
    AudioTriggerProcessor trigger(provider, {triggerState, inputMonitoring, editorOpen});
    AudioTriggerSettings settings;
    settings.active = true;
    settings.hpCutoff = 0.1f;
    settings.algorithm = static_cast<AudioTriggerProcessorAlgorithm>(state.range(0));
    trigger.setSettings(settings);

    const auto signal = drumLoop(48000);
    juce::MidiBuffer midi;
    // As in the block loop.
    const juce::ScopedNoDenormals noDenormals;
    size_t start = 0;
    for (auto _ : state)
    {
        // Both channels get identical samples from the same offset.
        std::copy_n(signal.begin() + static_cast<long>(start), sliceSize, ports.input.left);
        std::copy_n(signal.begin() + static_cast<long>(start), sliceSize, ports.input.right);
        // Set again every iteration before process is called.
        ports.input.varying = true;
        trigger.process(midi, 0, sliceSize);
        benchmark::DoNotOptimize(trigger.getDetectionCopy().samples[0]);
        // Wraps modulo 48000 − 512 = 47488, which is not a multiple of 512: after start 47104 the
        // next is 47616 % 47488 = 128, so later passes use shifted slices, and start + 512 never
        // passes the signal's end.
        start = (start + sliceSize) % (signal.size() - sliceSize);
    }
    state.SetItemsProcessed(state.iterations() * sliceSize);
    state.SetLabel("items = stereo samples");
}
} // namespace

BENCHMARK(audioTriggerSlice)->ArgName("algorithm")->Arg(0)->Arg(1)->Arg(2);
