// The built plugins, loaded as a user's host loads them: lilv lists the LV2, JUCE's hosting
// classes load the VST3 and the LV2 and stream audio through them.
#include "HostPlayHead.h"
#include "PluginHost.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 44100.0;
constexpr int blockSize = 256;

juce::String runCommand(const juce::String& command)
{
    juce::ChildProcess process;
    if (!process.start(juce::StringArray{"sh", "-c", command}))
        return {};
    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish(30000);
    return output;
}

enum class Format
{
    vst3,
    lv2
};

void PrintTo(Format format, std::ostream* os)
{
    *os << (format == Format::vst3 ? "VST3" : "LV2");
}

class BuiltPluginTest : public ::testing::TestWithParam<Format>
{
protected:
    std::unique_ptr<juce::AudioPluginInstance> load()
    {
        juce::String error;
        auto plugin =
            GetParam() == Format::vst3
                ? host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error)
                : host.loadLv2(juce::File(TOVREL_LV2_DIR), TOVREL_LV2_URI, sampleRate, blockSize, error);
        EXPECT_NE(plugin, nullptr) << error;
        return plugin;
    }

    PluginHost host;
};

TEST(Lv2Listing, LilvListsTheBundleAndItsPorts)
{
    const auto env = juce::String("LV2_PATH='") + TOVREL_LV2_DIR + "' ";
    EXPECT_TRUE(runCommand(env + "lv2ls").contains(TOVREL_LV2_URI));

    const auto info = runCommand(env + "lv2info '" + TOVREL_LV2_URI + "'");
    EXPECT_TRUE(info.contains("Tovrel 2")) << info;
    EXPECT_TRUE(info.contains("http://lv2plug.in/ns/lv2core#AudioPort")) << info;
    // Main input and sidechain: four audio inputs; stereo output: two.
    EXPECT_TRUE(info.contains("Audio In 4")) << info;
    EXPECT_FALSE(info.contains("Audio In 5")) << info;
    EXPECT_TRUE(info.contains("Audio Out 2")) << info;
    EXPECT_FALSE(info.contains("Audio Out 3")) << info;
    EXPECT_TRUE(info.contains("http://lv2plug.in/ns/ext/atom#AtomPort")) << info;
}

TEST_P(BuiltPluginTest, ShowsTheProductBusesAndAcceptsMidi)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->getName().startsWith("Tovrel"));
    EXPECT_TRUE(plugin->acceptsMidi());
    EXPECT_EQ(plugin->getBusCount(true), 2);
    EXPECT_EQ(plugin->getBusCount(false), 1);
    EXPECT_EQ(plugin->getMainBusNumInputChannels(), 2);
    EXPECT_EQ(plugin->getMainBusNumOutputChannels(), 2);
}

TEST_P(BuiltPluginTest, StreamsAudioBlocksWithAPlayingTransport)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    HostPlayHead playHead(sampleRate, 128.0, true);
    plugin->setPlayHead(&playHead);
    plugin->prepareToPlay(sampleRate, blockSize);

    const auto channels = juce::jmax(plugin->getTotalNumInputChannels(), plugin->getTotalNumOutputChannels());
    juce::AudioBuffer<float> block(channels, blockSize);
    juce::MidiBuffer midi;
    double outputEnergy = 0.0;
    for (int b = 0; b < 64; ++b)
    {
        block.clear();
        for (int i = 0; i < blockSize; ++i)
        {
            const auto value = 0.5f * std::sin(0.05f * (float)(b * blockSize + i));
            block.setSample(0, i, value);
            block.setSample(1, i, value);
        }
        midi.clear();
        plugin->processBlock(block, midi);
        playHead.advance(blockSize);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
            {
                const auto sample = block.getSample(ch, i);
                ASSERT_TRUE(std::isfinite(sample));
                outputEnergy += sample * sample;
            }
    }
    plugin->releaseResources();
    plugin->setPlayHead(nullptr);
    EXPECT_GT(outputEnergy, 1.0) << "audio must pass through";
}

INSTANTIATE_TEST_SUITE_P(Formats, BuiltPluginTest, ::testing::Values(Format::vst3, Format::lv2),
                         [](const auto& info) { return info.param == Format::vst3 ? "Vst3" : "Lv2"; });
} // namespace
