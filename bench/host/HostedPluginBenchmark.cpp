// A minute of stereo at 48 kHz through the built plugins, loaded by JUCE's VST3 and LV2 hosting as a
// user's host loads them, with the band on; the counter is the share of one core that real time takes.
#include "../StereoNoise.h"
#include "HostPlayHead.h"
#include "PluginHost.h"
#include "RenderInBlocks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double seconds = 60.0;

std::unique_ptr<juce::AudioPluginInstance> load(PluginHost& host, bool vst3)
{
    juce::String error;
    return vst3 ? host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error)
                : host.loadLv2(juce::File(TOVREL_LV2_DIR), TOVREL_LV2_URI, sampleRate, blockSize, error);
}

void setParameter(juce::AudioPluginInstance& plugin, const juce::String& name, float value)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName(64) == name)
            parameter->setValueNotifyingHost(value);
}

void hostedMinuteOfStereo(benchmark::State& state)
{
    PluginHost host;
    auto plugin = load(host, state.range(0) == 0);
    if (plugin == nullptr)
    {
        state.SkipWithError("the built plugin did not load");
        return;
    }
    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);
    setParameter(*plugin, "Band On", 1.0f);

    auto const source = stereoNoise(static_cast<int>(sampleRate));
    const auto blocks = static_cast<int>(seconds * sampleRate / blockSize);
    double used = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        streamLooped(*plugin, playHead, source, blockSize, blocks);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        used += elapsed.count();
    }
    state.counters["core_percent"] = 100.0 * used / (seconds * static_cast<double>(state.iterations()));
    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
}
} // namespace

BENCHMARK(hostedMinuteOfStereo)
    ->ArgName("lv2")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// A home of its own, so that JUCE's LV2 host does not pick up an installed copy from ~/.lv2.
int main(int argc, char** argv)
{
    char home[] = "/tmp/tovrel-host-bench-XXXXXX";
    if (mkdtemp(home) != nullptr)
        setenv("HOME", home, 1);
    benchmark::Initialize(&argc, argv);
    {
        // Shut down before the exit handlers run, while the plugin modules' objects are still there.
        const juce::ScopedJuceInitialiser_GUI juce;
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    juce::File(home).deleteRecursively();
    return 0;
}
