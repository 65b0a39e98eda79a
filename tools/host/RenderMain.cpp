// Renders a generated test signal (a bass tone with a hi-hat pattern, 4 bars at 120 BPM) through a
// built plugin hosted by JUCE's VST3 host, with a playing transport, and writes a 24-bit WAV file.
#include "CommandLineArguments.h"
#include "HostPlayHead.h"
#include "PluginHost.h"
#include "RenderInBlocks.h"
#include "SystemPath.h"
#include "WriteFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>
#include <optional>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double bpm = 120.0;
constexpr int bars = 4;

juce::AudioBuffer<float> makeTestSignal()
{
    const auto numSamples = (int)(sampleRate * 60.0 / bpm * 4.0 * bars);
    juce::AudioBuffer<float> signal(2, numSamples);
    juce::Random random(1);
    const auto eighth = (int)(sampleRate * 60.0 / bpm / 2.0);
    for (int i = 0; i < numSamples; ++i)
    {
        const auto t = (double)i / sampleRate;
        const auto bass = 0.4 * std::sin(juce::MathConstants<double>::twoPi * 55.0 * t);
        const auto sinceHat = (double)(i % eighth) / sampleRate;
        const auto hat = 0.15 * std::exp(-sinceHat * 60.0) * (random.nextDouble() * 2.0 - 1.0);
        signal.setSample(0, i, (float)(bass + hat));
        signal.setSample(1, i, (float)(bass - hat));
    }
    return signal;
}

// The audio as the bytes of a 24-bit WAV file; none when the writer cannot encode it.
std::optional<juce::MemoryBlock> wavBytes(const juce::AudioBuffer<float>& audio)
{
    juce::MemoryBlock bytes;
    auto stream = std::make_unique<juce::MemoryOutputStream>(bytes, false);
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer(
        wav.createWriterFor(stream.get(), sampleRate, (unsigned)audio.getNumChannels(), 24, {}, 0));
    if (writer == nullptr)
        return std::nullopt;
    stream.release();
    if (!writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()))
        return std::nullopt;
    // The writer completes the header as it closes.
    writer.reset();
    return bytes;
}

juce::AudioBuffer<float> render(juce::AudioPluginInstance& plugin, const juce::AudioBuffer<float>& input)
{
    HostPlayHead playHead(sampleRate, bpm, true);
    plugin.setPlayHead(&playHead);
    plugin.prepareToPlay(sampleRate, blockSize);

    auto output = renderInBlocks(plugin, playHead, input, blockSize);
    plugin.releaseResources();
    plugin.setPlayHead(nullptr);
    return output;
}
} // namespace

int main(int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;
    const auto pluginPath = argumentValue(argc, argv, "plugin");
    const auto outPath = argumentValue(argc, argv, "out");
    if (pluginPath.empty() || outPath.empty())
    {
        std::cerr << "usage: tovrel-render --plugin=<bundle.vst3> --out=<file.wav>\n";
        return 2;
    }

    // Before the plugin loads: JUCE's hosting moves into the bundle's folder as it loads one, and moves back
    // only to a working folder that a juce::File can name.
    const auto outFile = SystemPath::absoluteOrComplain(outPath);
    if (!outFile)
        return 1;

    PluginHost host;
    auto plugin = loadVst3OrComplain(host, pluginPath, sampleRate, blockSize);
    if (plugin == nullptr)
        return 1;

    const auto output = render(*plugin, makeTestSignal());
    plugin.reset();
    const auto wav = wavBytes(output);
    if (!wav)
    {
        std::cerr << "Could not encode the render as WAV\n";
        return 1;
    }
    if (!writeFileOrComplain(*outFile, *wav))
        return 1;
    std::cout << "Rendered " << output.getNumSamples() << " samples through " << pluginPath << "\n"
              << "Output: " << outFile->string() << "\n";
    return 0;
}
