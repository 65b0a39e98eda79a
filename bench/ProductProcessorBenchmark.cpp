/*
 * Measures the product processor's real-time load: sixty seconds of stereo noise go through
 * processBlock in 512-sample blocks at 48 kHz, with the band switched on and the editor marked
 * open. A play head reports a song playing at 120 bpm, and its position is advanced by hand after
 * each block. Each iteration is timed with the steady clock and handed to the library as manual
 * time. The total then becomes core_percent, the run time as a share of the audio's length.
 */
#include "StereoNoise.h"
#include "document/PluginState.h"
#include "instance/AudioProcessor.h"
#include "shell/ServiceProvider.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double seconds = 60.0;

class SongPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm(120.0);
        info.setTimeInSamples(position);
        // At 120 bpm there are two beats per second, so quarter notes are seconds times two; for
        // example, position 48000 is one second and gives 2.0.
        info.setPpqPosition(static_cast<double>(position) / sampleRate * 2.0);
        info.setIsPlaying(true);
        return info;
    }

    juce::int64 position = 0;
};

// A minute of stereo through the product processor with the band and the oscilloscope on; the counter
// is the share of one core that real time would take.
void productProcessorMinuteOfStereo(benchmark::State& state)
{
    static juce::ScopedJuceInitialiser_GUI const juce;
    AudioProcessor processor;
    SongPlayHead playHead;
    processor.setPlayHead(&playHead);
    processor.setRateAndBufferSizeDetails(sampleRate, blockSize);
    processor.prepareToPlay(sampleRate, blockSize);
    auto& document = dynamic_cast<PluginState&>(
        processor.getServiceProvider()->getService<PluginStateBase>(ServiceDomain::message));
    document.bandOn.getModifier().setValue(true, StateUpdateContext{});
    document.metaData.editorOpen.getModifier().setValue(
        true, StateUpdateContext{StateUpdateContext::keepsDirtyFlag});

    auto const source = stereoNoise(static_cast<int>(sampleRate));
    juce::AudioBuffer<float> block(2, blockSize);
    juce::MidiBuffer midi;
    // 60 × 48000 / 512 gives exactly 5625 blocks.
    const auto blocks = static_cast<int>(seconds * sampleRate / blockSize);
    double used = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b)
        {
            // The source holds only one second (48000 samples), so offsets wrap modulo 47488 and a
            // whole block always fits; for example, block 93 starts at 47616 % 47488 = 128.
            const int offset = (b * blockSize) % (source.getNumSamples() - blockSize);
            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom(channel, 0, source, channel, offset, blockSize);
            midi.clear();
            processor.processBlock(block, midi);
            // Advancing after the block makes the next getPosition call report where the next
            // block starts.
            playHead.position += blockSize;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        used += elapsed.count();
    }
    state.counters["core_percent"] = 100.0 * used / (seconds * static_cast<double>(state.iterations()));
    // playHead was declared after processor, so it is destroyed first; clearing the pointer here
    // keeps the processor from holding it past that.
    processor.setPlayHead(nullptr);
}
} // namespace

BENCHMARK(productProcessorMinuteOfStereo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
