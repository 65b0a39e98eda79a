// The message thread's share of keeping a ready copy of the document for saves that cannot reach it: the
// copy after one change, and the whole timer tick while the user drags the mix knob and the host streams.
#include "document/PluginState.h"
#include "document/ReadyDocument.h"
#include "instance/AudioProcessor.h"
#include "instance/ProductFactory.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

float dragStep(benchmark::IterationCount step)
{
    return static_cast<float>(step % 100) / 100.0f;
}

void readyDocumentCopyAfterAChange(benchmark::State& state)
{
    static juce::ScopedJuceInitialiser_GUI const juce;
    ProductFactory factory;
    auto const live = factory.createState();
    auto& document = dynamic_cast<PluginState&>(*live);
    ReadyDocument ready(document, factory);
    benchmark::IterationCount step = 0;
    for (auto _ : state)
    {
        document.mix.getModifier().setValue(dragStep(++step), StateUpdateContext{});
        ready.refresh();
    }
}

// A drag step through the message-side document (sent to the audio side and to the host), then the timer
// tick; between ticks the host's audio thread drains the audio side, outside the measured time.
void messageThreadTickDuringAKnobDrag(benchmark::State& state)
{
    static juce::ScopedJuceInitialiser_GUI const juce;
    AudioProcessor processor;
    processor.setRateAndBufferSizeDetails(sampleRate, blockSize);
    processor.prepareToPlay(sampleRate, blockSize);
    auto& document = dynamic_cast<PluginState&>(
        processor.getServiceProvider()->getService<PluginStateBase>(ServiceDomain::message));
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer midi;
    StateUpdateContext const user;
    benchmark::IterationCount step = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        block.clear();
        processor.processBlock(block, midi);
        state.ResumeTiming();
        document.mix.getModifier().setValue(dragStep(++step), user);
        processor.timerCallback();
    }
    processor.releaseResources();
}
} // namespace

BENCHMARK(readyDocumentCopyAfterAChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(messageThreadTickDuringAKnobDrag)->Unit(benchmark::kMicrosecond);
