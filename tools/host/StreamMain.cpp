// Streams seconds of the benchmarks' stereo noise at 48 kHz in blocks of 512 through the built VST3 in
// JUCE's hosting, with a playing transport at 120 bpm: the load that scripts/instructions.sh counts
// under callgrind. "sync" keeps the defaults; "audio-band" plays the wave one-shot on audio triggers
// with the band on.
#include "../../bench/StereoNoise.h"
#include "CommandLineArguments.h"
#include "HostPlayHead.h"
#include "PluginHost.h"
#include "ProductChunk.h"
#include "RenderInBlocks.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int audioOneShot = 4;

void setParameter(juce::AudioPluginInstance& plugin, const juce::String& name, float value)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName(64) == name)
            parameter->setValueNotifyingHost(value);
}

// JUCE's VST3 host keeps the product's chunk base64-encoded in the XML of its state.
bool setSpeedType(juce::AudioPluginInstance& plugin, int speedType)
{
    juce::MemoryBlock state;
    plugin.getStateInformation(state);
    auto document = ProductChunk::unpack(ProductChunk::ofVst3State(state));
    auto xml = juce::AudioProcessor::getXmlFromBinary(state.getData(), static_cast<int>(state.getSize()));
    auto member = document.getChildWithProperty("id", "speedType");
    if (xml == nullptr || xml->getChildByName("IComponent") == nullptr || !member.isValid())
        return false;
    member.setProperty("value", speedType, nullptr);
    auto* component = xml->getChildByName("IComponent");
    component->deleteAllTextElements();
    component->addTextElement(ProductChunk::pack(document).toBase64Encoding());
    juce::MemoryBlock edited;
    juce::AudioProcessor::copyXmlToBinary(*xml, edited);
    plugin.setStateInformation(edited.getData(), static_cast<int>(edited.getSize()));
    return true;
}

// The blocks that the whole text, read as seconds, holds: at least one, and no more than an int counts.
std::optional<int> blocksIn(const std::string& seconds)
{
    double value = 0.0;
    const auto* const end = seconds.data() + seconds.size();
    const auto [stop, error] = std::from_chars(seconds.data(), end, value);
    const auto blocks = std::floor(value * sampleRate / blockSize);
    if (error != std::errc{} || stop != end || !(blocks >= 1.0 && blocks <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(blocks);
}
} // namespace

int main(int argc, char* argv[])
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto pluginPath = argumentValue(argc, argv, "plugin");
    const auto setting = argumentValue(argc, argv, "setting");
    const auto seconds = argumentValue(argc, argv, "seconds");
    const auto blocks = blocksIn(seconds);
    if (pluginPath.empty() || (setting != "sync" && setting != "audio-band") || !blocks)
    {
        std::cerr << "usage: tovrel-stream --plugin=<bundle.vst3> --setting=sync|audio-band --seconds=<s>\n";
        if (!blocks)
            std::cerr << "--seconds=" << seconds << " is no number of seconds holding 1 to "
                      << std::numeric_limits<int>::max() << " blocks of " << blockSize << " samples at "
                      << sampleRate / 1000.0 << " kHz\n";
        return 2;
    }
    PluginHost host;
    auto plugin = loadVst3OrComplain(host, pluginPath, sampleRate, blockSize);
    if (plugin == nullptr)
        return 1;
    HostPlayHead playHead(sampleRate, 120.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);
    if (setting == "audio-band")
    {
        if (!setSpeedType(*plugin, audioOneShot))
        {
            std::cerr << "The plugin's state holds no speed type\n";
            return 1;
        }
        setParameter(*plugin, "Band On", 1.0f);
    }
    streamLooped(*plugin, playHead, stereoNoise(static_cast<int>(sampleRate)), blockSize, *blocks);
    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
    return 0;
}
