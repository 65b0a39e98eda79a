/*
 * Measures the fixed cost of the block loop by running a processor whose render step does nothing,
 * so the time left is the base class's own per-block work, with variants for alternating bypass,
 * note events in the block, one gliding value smoother and a stereo sample delay. Each benchmark
 * builds an Instance, which fills a ServiceProvider with shared and audio services and then builds
 * and prepares the processor at 48 kHz with 512-sample blocks. All services are in the provider
 * before the processor is made. Throughput is reported as samples: iterations times the block
 * size.
 */
#include "audio/AllPortsBase.h"
#include "audio/AudioMath.h"
#include "audio/BypassProcessor.h"
#include "audio/SampleDelay.h"
#include "audio/ValueSmootherProcessor.h"
#include "instance/NoteReactiveProcessor.h"
#include "services/Preferences.h"
#include "shell/EventDispatcher.h"
#include "shell/HostInfo.h"
#include "shell/ServiceProvider.h"
#include "shell/TaskQueue.h"

#include <benchmark/benchmark.h>

namespace
{
// A product that does nothing: what remains is the cost of the loop itself.
class IdleProcessor : public NoteReactiveProcessor
{
public:
    explicit IdleProcessor(ServiceProvider& serviceProvider)
        : NoteReactiveProcessor(serviceProvider, BusesProperties()
                                                     .withInput("Input", juce::AudioChannelSet::stereo())
                                                     .withOutput("Output", juce::AudioChannelSet::stereo()))
    {
        // Makes the processor itself available from the provider in the audio domain under
        // AudioProcessorBase's interface name.
        serviceProvider.registerExternalService(ServiceDomain::audio, AudioProcessorBase::interfaceName(),
                                                this);
    }

    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}

protected:
    // Empty render step, so nothing measured comes from producing sound.
    void renderSegment(juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) override {}
};

struct Instance
{
    Instance()
    {
        provider.addService(ServiceDomain::shared, std::make_unique<Preferences>(&provider, "bench"));
        provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
        provider.addService(ServiceDomain::shared, std::make_unique<HostInfo>());
        provider.addService<AbstractEventDispatcher>(ServiceDomain::audio,
                                                     std::make_unique<EventDispatcher>());
        provider.addService(ServiceDomain::audio, std::make_unique<TaskQueue>(64));
        provider.addService<AbstractValueSmootherProcessor>(
            ServiceDomain::audio, std::make_unique<ValueSmootherProcessor>(provider));
        provider.addService(ServiceDomain::audio, std::make_unique<BypassProcessor>(provider));
        provider.addService(ServiceDomain::audio, std::make_unique<AllPortsBase>());
        processor = std::make_unique<IdleProcessor>(provider);
        // Both calls use the same 48 kHz and blockSize as the buffer, so the prepared size and the
        // size processed per iteration match.
        processor->setRateAndBufferSizeDetails(48000.0, blockSize);
        processor->prepareToPlay(48000.0, blockSize);
        // Zeroed once; each iteration then processes this same buffer in place.
        buffer.clear();
    }

    // Sets both the buffer length and the per-iteration item count, so changing it keeps the
    // reported samples per second consistent.
    static constexpr int blockSize = 512;
    ServiceProvider provider;
    std::unique_ptr<IdleProcessor> processor;
    juce::AudioBuffer<float> buffer{2, blockSize};
    juce::MidiBuffer midi;
};

void BM_BlockLoopWithNothingToDo(benchmark::State& state)
{
    Instance instance;
    for (auto _ : state)
    {
        instance.processor->processBlock(instance.buffer, instance.midi);
        // Makes the writes into the buffer count as observable, so the compiler cannot drop the
        // block work as unused.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Instance::blockSize);
}
BENCHMARK(BM_BlockLoopWithNothingToDo);

// Every block fades the other way, so every sample is cross-faded.
void BM_BlockLoopBypassFading(benchmark::State& state)
{
    Instance instance;
    bool bypassed = false;
    for (auto _ : state)
    {
        // The flag starts false and flips before use, so iteration 1 is bypassed, iteration 2
        // processed, iteration 3 bypassed again.
        bypassed = !bypassed;
        if (bypassed)
            instance.processor->processBlockBypassed(instance.buffer, instance.midi);
        else
            instance.processor->processBlock(instance.buffer, instance.midi);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Instance::blockSize);
}
BENCHMARK(BM_BlockLoopBypassFading);

void BM_BlockLoopWithNoteEvents(benchmark::State& state)
{
    Instance instance;
    // Positions 0, 64, …, 448: eight note-ons on channel 1, note 60, full velocity, added once
    // before timing starts.
    for (int position = 0; position < Instance::blockSize; position += 64)
        instance.midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), position);
    for (auto _ : state)
    {
        instance.processor->processBlock(instance.buffer, instance.midi);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Instance::blockSize);
}
BENCHMARK(BM_BlockLoopWithNoteEvents);

void BM_ValueSmootherGliding(benchmark::State& state)
{
    Instance instance;
    auto& smoothers = instance.provider.getService<AbstractValueSmootherProcessor>(ServiceDomain::audio);
    float value = 0.0f;
    Port<512, 1> port;
    auto* smoother = smoothers.addValue(value, port, {-0.25f});
    // One process call before timing, so the measured loop starts from a smoother that has already
    // run once.
    smoothers.process(512);
    for (auto _ : state)
    {
        // The value toggles between 0 and 1 and the smoother is activated again every iteration,
        // so each measured process call faces a changed value.
        value = 1.0f - value;
        smoothers.activate(smoother);
        smoothers.process(512);
        // Reading the last sample keeps the smoothed output observable.
        benchmark::DoNotOptimize(port.samples[511]);
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_ValueSmootherGliding);

void BM_SampleDelayStereo(benchmark::State& state)
{
    Instance instance;
    Port<512, 2> port;
    port.varying = true;
    SampleDelay delay(instance.provider, &port, 1024);
    delay.setDelays(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        delay.process(512);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_SampleDelayStereo)->Arg(0)->Arg(768);
} // namespace
