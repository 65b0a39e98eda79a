// Renders a generated test signal (a bass tone with a hi-hat pattern, 4 bars at 120 BPM) through a
// built plugin hosted by JUCE's VST3 host, with a playing transport, and writes a 24-bit WAV file.
#include "CommandLineArguments.h"
#include "HostPlayHead.h"
#include "PluginHost.h"
#include "RenderInBlocks.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>
#include <fstream>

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

// The path as given: the system finds a relative one from the working folder, whatever that folder's name (a
// juce::File can name only folders whose names are UTF-8).
bool writeWav(const std::filesystem::path& path, const juce::AudioBuffer<float>& audio)
{
    juce::MemoryBlock bytes;
    {
        auto stream = std::make_unique<juce::MemoryOutputStream>(bytes, false);
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer(
            wav.createWriterFor(stream.get(), sampleRate, (unsigned)audio.getNumChannels(), 24, {}, 0));
        if (writer == nullptr)
            return false;
        stream.release();
        if (!writer->writeFromAudioSampleBuffer(audio, 0, audio.getNumSamples()))
            return false;
    }
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(bytes.getData()), static_cast<std::streamsize>(bytes.getSize()));
    return file.flush().good();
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
    juce::ArgumentList args(juce::String::fromUTF8(argv[0]), commandLineArguments(argc, argv));
    const auto pluginPath = args.getValueForOption("--plugin");
    const auto outPath = args.getValueForOption("--out");
    if (pluginPath.isEmpty() || outPath.isEmpty())
    {
        std::cerr << "usage: tovrel-render --plugin=<bundle.vst3> --out=<file.wav>\n";
        return 2;
    }

    // Before the plugin loads: JUCE's hosting moves into the bundle's folder as it loads one, and moves back
    // only to a working folder that a juce::File can name.
    const auto outFile = std::filesystem::absolute(outPath.toStdString());

    PluginHost host;
    auto plugin = loadVst3OrComplain(host, pluginPath, sampleRate, blockSize);
    if (plugin == nullptr)
        return 1;

    const auto output = render(*plugin, makeTestSignal());
    plugin.reset();
    if (!writeWav(outFile, output))
    {
        std::cerr << "Could not write " << outFile.string() << "\n";
        return 1;
    }
    std::cout << "Rendered " << output.getNumSamples() << " samples through " << pluginPath << "\n"
              << "Output: " << outFile.string() << "\n";
    return 0;
}
