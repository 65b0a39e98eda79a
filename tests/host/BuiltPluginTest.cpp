// The built plugins, loaded as a user's host loads them: lilv lists the LV2, JUCE's hosting
// classes load the VST3 and the LV2 and stream audio through them.
#include "HostPlayHead.h"
#include "PluginHost.h"
#include "PluginPreferences.h"
#include "ProductChunk.h"
#include "RenderInBlocks.h"
#include "support/LargestChange.h"
#include "support/TimeScale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace juce
{
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
constexpr double sampleRate = 44100.0;
constexpr int blockSize = 256;
constexpr double bpm = 120.0;

juce::String runCommand(const juce::String& command)
{
    juce::ChildProcess process;
    if (!process.start(juce::StringArray{"sh", "-c", command}))
        return {};
    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish(stretched(30000));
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
    std::unique_ptr<juce::AudioPluginInstance> load(Format format, double rate = sampleRate)
    {
        juce::String error;
        auto plugin = format == Format::vst3
                          ? host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), rate, blockSize, error)
                          : host.loadLv2(juce::File(TOVREL_LV2_DIR), TOVREL_LV2_URI, rate, blockSize, error);
        EXPECT_NE(plugin, nullptr) << error;
        return plugin;
    }

    std::unique_ptr<juce::AudioPluginInstance> load() { return load(GetParam()); }

    PluginHost host;
};

// The product's own parameter of that name (the VST3 wrapper adds a bypass parameter of its own).
juce::AudioProcessorParameter* findParameter(juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName(64) == name)
            return parameter;
    return nullptr;
}

// A host streaming a signal through a plugin at 120 bpm from bar 1, as the renderer does.
class Session
{
public:
    Session(juce::AudioPluginInstance& pluginToRun, double rate)
        : plugin(pluginToRun), playHead(rate, bpm, true), sampleRate(rate)
    {
        plugin.setPlayHead(&playHead);
        plugin.prepareToPlay(rate, blockSize);
    }

    ~Session()
    {
        plugin.releaseResources();
        plugin.setPlayHead(nullptr);
    }

    juce::AudioBuffer<float> render(const juce::AudioBuffer<float>& input)
    {
        return renderInBlocks(plugin, playHead, input, blockSize);
    }

    juce::AudioBuffer<float> renderSeconds(float value, double seconds)
    {
        juce::AudioBuffer<float> input(2, (int)std::lround(seconds * sampleRate));
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill(input.getWritePointer(ch), value, input.getNumSamples());
        return render(input);
    }

private:
    juce::AudioPluginInstance& plugin;
    HostPlayHead playHead;
    double sampleRate;
};

// Lets the plugin's messages to its host (parameter values, latency) arrive: a tenth of a second, stretched
// for slow builds.
void pumpMessages()
{
    for (int i = 0; i < stretched(100) / 5; ++i)
    {
        while (juce::dispatchNextMessageOnSystemQueue(true))
        {
        }
        juce::Thread::sleep(5);
    }
}

juce::AudioBuffer<float> noise(int numSamples)
{
    juce::Random random(7);
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample(ch, i, random.nextFloat() - 0.5f);
    return buffer;
}

// The largest magnitude of the output; infinity when a sample is not finite.
float peakOf(const juce::AudioBuffer<float>& output)
{
    float peak = 0.0f;
    for (int ch = 0; ch < output.getNumChannels(); ++ch)
        for (int i = 0; i < output.getNumSamples(); ++i)
        {
            const auto sample = output.getSample(ch, i);
            if (!std::isfinite(sample))
                return std::numeric_limits<float>::infinity();
            peak = std::max(peak, std::abs(sample));
        }
    return peak;
}

// The product's chunk inside a hosting format's state: JUCE's VST3 host keeps it base64-encoded in XML
// (followed by the wrapper's own data), its LV2 host as JUCE's base64 text in a Turtle preset.
constexpr auto lv2StateKey = ":StateString> \"";

juce::MemoryBlock productChunkOf(Format format, const juce::MemoryBlock& hostState)
{
    if (format == Format::vst3)
        return ProductChunk::ofVst3State(hostState);
    juce::MemoryBlock chunk;
    const auto text = hostState.toString();
    chunk.fromBase64Encoding(
        text.fromFirstOccurrenceOf(lv2StateKey, false, false).upToFirstOccurrenceOf("\"", false, false));
    return chunk;
}

juce::MemoryBlock withProductChunk(Format format, const juce::MemoryBlock& hostState,
                                   const juce::MemoryBlock& chunk)
{
    if (format == Format::vst3)
        return ProductChunk::intoVst3State(hostState, chunk);
    juce::MemoryBlock result;
    const auto text = hostState.toString();
    const auto head = text.upToFirstOccurrenceOf(lv2StateKey, true, false);
    const auto tail =
        text.fromFirstOccurrenceOf(lv2StateKey, false, false).fromFirstOccurrenceOf("\"", true, false);
    const auto edited = head + chunk.toBase64Encoding() + tail;
    result.append(edited.toRawUTF8(), edited.getNumBytesAsUTF8());
    return result;
}

void setMember(juce::ValueTree document, const juce::String& key, const juce::var& value)
{
    auto member = document.getChildWithProperty("id", key);
    ASSERT_TRUE(member.isValid()) << key;
    member.setProperty("value", value, nullptr);
}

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

// Notes from the host restart the wave; none of them, nor anything else, comes back out.
TEST_P(BuiltPluginTest, TakesTheHostsMidiAndSendsNoneBack)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    EXPECT_FALSE(plugin->producesMidi());
    Session session(*plugin, sampleRate);
    const auto channels = juce::jmax(plugin->getTotalNumInputChannels(), plugin->getTotalNumOutputChannels());
    juce::AudioBuffer<float> block(channels, blockSize);
    for (int b = 0; b < 4; ++b)
    {
        block.clear();
        juce::MidiBuffer midi;
        midi.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 10);
        midi.addEvent(juce::MidiMessage::controllerEvent(1, 7, 100), 20);
        midi.addEvent(juce::MidiMessage::noteOff(1, 60), 200);
        plugin->processBlock(block, midi);
        EXPECT_TRUE(midi.isEmpty()) << "block " << b << ": " << midi.getNumEvents() << " events came back";
    }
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

TEST_P(BuiltPluginTest, ShowsTheTwelveHostParameters)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    const juce::String reserved("X (Reserved)");
    const juce::StringArray expected{reserved, "Loop Length", reserved,  "Used Wave",      reserved, reserved,
                                     reserved, reserved,      "Band On", "Band Frequency", reserved, "Mix"};
    juce::StringArray names;
    for (auto* parameter : plugin->getParameters())
        if (parameter != plugin->getBypassParameter())
            names.add(parameter->getName(64));
    EXPECT_EQ(names, expected) << names.joinIntoString(", ");
    EXPECT_NEAR(findParameter(*plugin, "Mix")->getValue(), 1.0f, 1e-6f);
    EXPECT_NEAR(findParameter(*plugin, "Loop Length")->getValue(), 1.0f / 3.0f, 1e-6f);
}

TEST_P(BuiltPluginTest, DucksOncePerLoopAt120Bpm)
{
    for (double rate : {44100.0, 48000.0})
    {
        auto plugin = load(GetParam(), rate);
        ASSERT_NE(plugin, nullptr);
        Session session(*plugin, rate);
        const auto output = session.renderSeconds(0.5f, 2.0);
        const int loop = (int)std::lround(rate / 2.0); // a quarter note
        float lowest = 1.0f, highest = 0.0f;
        for (int i = loop; i < 2 * loop; ++i)
        {
            ASSERT_NEAR(output.getSample(0, i), output.getSample(0, i + loop), 1e-3f) << rate << " " << i;
            lowest = juce::jmin(lowest, output.getSample(0, i) / 0.5f);
            highest = juce::jmax(highest, output.getSample(0, i) / 0.5f);
        }
        EXPECT_LT(lowest, 0.1f) << rate;
        EXPECT_GT(highest, 0.95f) << rate;
        EXPECT_LT(output.getSample(0, loop + (int)(0.01 * rate)) / 0.5f, 0.2f)
            << "ducked on the beat at " << rate;
        EXPECT_EQ(plugin->getLatencySamples(), 0);
    }
}

TEST_P(BuiltPluginTest, MixZeroGivesTheInputExactly)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    Session session(*plugin, sampleRate);
    findParameter(*plugin, "Mix")->setValueNotifyingHost(0.0f);
    session.renderSeconds(0.5f, 0.5);
    const auto input = noise(44100);
    const auto output = session.render(input);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ(output.getSample(ch, i), input.getSample(ch, i)) << ch << " " << i;
}

// Every instance reads its preferences while it is built, plugin scans included: a preferences file nested
// far deeper than a document may be reads as empty preferences instead of overflowing the stack.
TEST_P(BuiltPluginTest, InstantiatesAndStreamsWithAPreferencesFileNestedTooDeep)
{
    const auto file = PluginPreferences().getFile();
    ASSERT_TRUE(file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE(file.replaceWithText("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" +
                                     juce::String::repeatedString("<dict>", 200000)));

    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    Session session(*plugin, sampleRate);
    const auto input = noise(4410);
    EXPECT_EQ(session.render(input).getNumSamples(), input.getNumSamples());
    file.deleteFile();
}

TEST_P(BuiltPluginTest, StateRoundTripsIntoAFreshInstance)
{
    auto original = load();
    ASSERT_NE(original, nullptr);
    juce::MemoryBlock chunk;
    {
        Session session(*original, sampleRate);
        findParameter(*original, "Loop Length")->setValueNotifyingHost(1.0f);
        findParameter(*original, "Used Wave")->setValueNotifyingHost(8.0f / 15.0f);
        findParameter(*original, "Band On")->setValueNotifyingHost(1.0f);
        findParameter(*original, "Mix")->setValueNotifyingHost(0.4f);
        session.renderSeconds(0.0f, 0.1);
        original->getStateInformation(chunk);
    }
    ASSERT_TRUE(ProductChunk::unpack(productChunkOf(GetParam(), chunk)).isValid()) << "a compressed document";

    auto restored = load();
    ASSERT_NE(restored, nullptr);
    Session restoredSession(*restored, sampleRate);
    restored->setStateInformation(chunk.getData(), (int)chunk.getSize());
    restoredSession.renderSeconds(0.0f, 0.1);
    pumpMessages();
    for (auto* name : {"Loop Length", "Used Wave", "Band On", "Mix"})
        EXPECT_NEAR(findParameter(*restored, name)->getValue(), findParameter(*original, name)->getValue(),
                    1e-6f)
            << name;

    // Both play alike from the start of the song.
    const auto input = noise(44100);
    Session originalSession(*original, sampleRate);
    const auto expected = originalSession.render(input);
    Session replay(*restored, sampleRate);
    const auto actual = replay.render(input);
    for (int i = 0; i < input.getNumSamples(); i += 7)
        ASSERT_NEAR(actual.getSample(0, i), expected.getSample(0, i), 1e-6f) << i;

    // A chunk that is no document changes nothing.
    const char garbage[] = "#zip#\0garbage";
    restored->setStateInformation(garbage, (int)sizeof(garbage));
    EXPECT_NEAR(findParameter(*restored, "Mix")->getValue(), 0.4f, 1e-6f);
}

// The product's chunk (of less than 2000 bytes) followed by the trailer JUCE's VST3 wrapper appends to a
// state ("JUCEPrivateData" after the size of its private data), 2 KB in all; the trailer declares
// declaredSize.
juce::MemoryBlock withJuceTrailer(juce::MemoryBlock chunk, std::uint64_t declaredSize)
{
    constexpr size_t stateBytes = 2048;
    constexpr char identifier[] = "JUCEPrivateData";
    constexpr auto trailerBytes = sizeof(std::uint64_t) + sizeof(identifier) - 1;
    {
        juce::MemoryOutputStream out(chunk, true);
        out.writeRepeatedByte(0, stateBytes - trailerBytes - chunk.getSize());
        out.writeInt64(static_cast<juce::int64>(declaredSize));
        out << identifier;
    }
    return chunk;
}

// A state cut or damaged on disk may declare more private data in that trailer than it holds: the state
// restores as its chunk alone, nothing is read beyond its end.
TEST_P(BuiltPluginTest, AStateWhoseJuceTrailerOverstatesItsSizeRestoresItsChunk)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    Session session(*plugin, sampleRate);
    juce::MemoryBlock hostState;
    plugin->getStateInformation(hostState);
    auto document = ProductChunk::unpack(productChunkOf(GetParam(), hostState));
    ASSERT_TRUE(document.isValid());
    auto* mix = findParameter(*plugin, "Mix");

    // The size a hostile state gave; one byte more than fits (2048 less the identifier and the two sizes
    // around the private data is 2017); the largest.
    for (std::uint64_t const declaredSize : {0x80000427ull, 2018ull, ~0ull})
    {
        mix->setValueNotifyingHost(0.2f);
        session.renderSeconds(0.0f, 0.05);
        setMember(document, "mix", 0.7);
        auto const chunk = ProductChunk::pack(document);
        ASSERT_LT(chunk.getSize(), 2000u);
        auto const state = withProductChunk(GetParam(), hostState, withJuceTrailer(chunk, declaredSize));
        plugin->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
        auto const output = session.render(noise(4096));
        pumpMessages();
        EXPECT_NEAR(mix->getValue(), 0.7f, 1e-6f) << declaredSize;
        for (int i = 0; i < output.getNumSamples(); ++i)
            ASSERT_TRUE(std::isfinite(output.getSample(0, i))) << declaredSize;
    }
}

// A faulty host or script may send any float while audio streams. The plugin takes a value in 0..1 (NaN
// keeps the value it had), the host reads that value back, the sound is never louder than the parameter
// set to 0 or to 1 at the same moment makes it, and a save restores what was taken.
TEST_P(BuiltPluginTest, HostValuesOutsideZeroToOneNeverHurtTheSound)
{
    struct Case
    {
        float before;
        float sent;
        float taken;
    };
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto infinity = std::numeric_limits<float>::infinity();
    const Case cases[]{{0.0f, nan, 0.0f},      {1.0f, nan, 1.0f},       {1.0f, 1.0e-40f, 1.0e-40f},
                       {0.0f, infinity, 1.0f}, {1.0f, -infinity, 0.0f}, {1.0f, -1.0f, 0.0f},
                       {0.0f, 2.0f, 1.0f},     {0.0f, 1.0e30f, 1.0f}};
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    const auto input = noise(11025);
    // Streams the noise with the parameter at before, sets it to value and streams the noise again.
    const auto streamFrom =
        [&](Session& session, juce::AudioProcessorParameter& parameter, float before, float value)
    {
        parameter.setValueNotifyingHost(before);
        session.render(input);
        parameter.setValueNotifyingHost(value);
        return session.render(input);
    };
    const auto peakAfter = [&](juce::AudioProcessorParameter& parameter, float before, float value)
    {
        Session session(*plugin, sampleRate);
        return peakOf(streamFrom(session, parameter, before, value));
    };

    for (auto* parameter : plugin->getParameters())
    {
        if (parameter == plugin->getBypassParameter())
            continue;
        for (const auto& c : cases)
        {
            const auto trace = parameter->getName(64) + " " + juce::String(parameter->getParameterIndex()) +
                               ": " + juce::String(c.sent) + " after " + juce::String(c.before);
            const auto loudest =
                std::max(peakAfter(*parameter, c.before, 0.0f), peakAfter(*parameter, c.before, 1.0f));
            Session session(*plugin, sampleRate);
            // The band's low-pass keeps its state from one session to the next, so runs differ a little.
            EXPECT_LE(peakOf(streamFrom(session, *parameter, c.before, c.sent)), loudest * 1.02f) << trace;

            // The plugin tells the host the value taken with a block (the VST3 also on the host's call).
            for (int i = 0; i < stretched(1000) / 100 && !(std::abs(parameter->getValue() - c.taken) < 1e-6f);
                 ++i)
            {
                pumpMessages();
                session.renderSeconds(0.0f, 0.005);
            }
            EXPECT_NEAR(parameter->getValue(), c.taken, 1e-6f) << trace;
        }
    }

    juce::MemoryBlock chunk;
    plugin->getStateInformation(chunk);
    auto restored = load();
    ASSERT_NE(restored, nullptr);
    Session restoredSession(*restored, sampleRate);
    restored->setStateInformation(chunk.getData(), (int)chunk.getSize());
    restoredSession.renderSeconds(0.0f, 0.1);
    pumpMessages();
    for (auto* name : {"Loop Length", "Used Wave", "Band On", "Band Frequency", "Mix"})
        EXPECT_EQ(findParameter(*restored, name)->getValue(), findParameter(*plugin, name)->getValue())
            << name;
}

// A host resets a parameter to the default the plugin gives and lets the user type a value: the defaults
// are the values a new instance starts with ("Mix" at 0 would leave the dry signal alone), and a typed
// value is taken as typed.
TEST_P(BuiltPluginTest, ResetsToTheStartingValuesAndTakesTypedValues)
{
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);
    for (auto* name : {"Loop Length", "Used Wave", "Band On", "Band Frequency", "Mix"})
    {
        auto* parameter = findParameter(*plugin, name);
        EXPECT_NEAR(parameter->getDefaultValue(), parameter->getValue(), 1e-5f) << name;
    }
    auto* mix = findParameter(*plugin, "Mix");
    for (auto* typed : {"0.37", "1", "0.05"})
        EXPECT_NEAR(mix->getValueForText(typed), juce::String(typed).getFloatValue(), 1e-6f) << typed;
}

TEST_P(BuiltPluginTest, ReportsTheLatencyOfEachSpeedType)
{
    for (double rate : {44100.0, 48000.0})
    {
        auto plugin = load(GetParam(), rate);
        ASSERT_NE(plugin, nullptr);
        Session session(*plugin, rate);
        juce::MemoryBlock hostState;
        plugin->getStateInformation(hostState);
        auto document = ProductChunk::unpack(productChunkOf(GetParam(), hostState));
        ASSERT_TRUE(document.isValid());

        const int smoothing = (int)std::ceil(0.006 * rate);
        const int detection = (int)std::ceil(0.01 * rate);
        struct Case
        {
            int speedType;
            bool smoothing;
            int latency;
        };
        for (auto c : {Case{1, true, smoothing}, Case{2, false, 0}, Case{3, true, detection + smoothing},
                       Case{4, false, detection}, Case{0, true, 0}})
        {
            setMember(document, "speedType", c.speedType);
            setMember(document, "triggerSmoothing", c.smoothing);
            const auto edited = withProductChunk(GetParam(), hostState, ProductChunk::pack(document));
            plugin->setStateInformation(edited.getData(), (int)edited.getSize());
            session.renderSeconds(0.0f, 0.05);
            pumpMessages();
            EXPECT_EQ(plugin->getLatencySamples(), c.latency) << rate << " speed type " << c.speedType;
        }
    }
}

// A transport at 120 bpm whose tempo or musical position, while it is hostile, is the one a faulty host
// gives.
class HostileTransport : public HostPlayHead
{
public:
    struct Values
    {
        std::optional<double> bpm;
        std::optional<double> ppq;
    };

    HostileTransport(double rate, Values hostileValues)
        : HostPlayHead(rate, 120.0, true), values(hostileValues)
    {
    }

    juce::Optional<PositionInfo> getPosition() const override
    {
        auto position = HostPlayHead::getPosition();
        if (hostile && values.bpm)
            position->setBpm(*values.bpm);
        if (hostile && values.ppq)
            position->setPpqPosition(*values.ppq);
        return position;
    }

    bool hostile = false;

private:
    Values values;
};

// Whatever tempo or position a host gives, the sound stays finite and no louder than with a sane transport,
// and once the transport is sane again the plugin ducks on its beats as if nothing had happened.
TEST_P(BuiltPluginTest, AHostileTempoOrPositionKeepsTheSoundFiniteAndDucksOnTheBeatAfterwards)
{
    const auto infinity = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto largest = std::numeric_limits<double>::max();
    const HostileTransport::Values cases[]{
        {infinity, {}}, {-infinity, {}}, {nan, {}},      {0.0, {}},           {-120.0, {}}, {1.0e9, {}},
        {1.0e300, {}},  {largest, {}},   {{}, infinity}, {{}, -infinity},     {{}, nan},    {{}, 1.0e18},
        {{}, -1.0e18},  {{}, largest},   {{}, -largest}, {infinity, infinity}};
    const int loop = static_cast<int>(sampleRate / 2.0); // a quarter note
    juce::AudioBuffer<float> input(2, loop);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::fill(input.getWritePointer(ch), 0.5f, loop);
    auto plugin = load();
    ASSERT_NE(plugin, nullptr);

    // One loop sane, two hostile, three sane.
    const auto stream = [&](HostileTransport::Values values)
    {
        HostileTransport transport(sampleRate, values);
        plugin->setPlayHead(&transport);
        plugin->prepareToPlay(sampleRate, blockSize);
        juce::AudioBuffer<float> output(2, 6 * loop);
        for (int k = 0; k < 6; ++k)
        {
            transport.hostile = k == 1 || k == 2;
            const auto part = renderInBlocks(*plugin, transport, input, blockSize);
            for (int ch = 0; ch < 2; ++ch)
                output.copyFrom(ch, k * loop, part, ch, 0, loop);
        }
        plugin->releaseResources();
        plugin->setPlayHead(nullptr);
        return output;
    };
    const auto sane = stream({});
    const auto sanePeak = peakOf(sane);
    ASSERT_LT(sane.getSample(0, 5 * loop + (int)(0.01 * sampleRate)), 0.1f) << "ducked on the beat";

    for (const auto& c : cases)
    {
        const auto trace = juce::String("bpm ") + (c.bpm ? juce::String(*c.bpm) : "sane") + ", ppq " +
                           (c.ppq ? juce::String(*c.ppq) : "sane");
        const auto output = stream(c);
        EXPECT_LE(peakOf(output), sanePeak * 1.0001f) << trace;
        for (int i = 4 * loop; i < 6 * loop; ++i)
            ASSERT_NEAR(output.getSample(0, i), sane.getSample(0, i), 1e-3f) << trace << " at " << i;
    }
}

// Hosts snap a stepped parameter to the n - 1 even steps JUCE announces: every step must come back as it was
// set after a save and a restore into a fresh instance.
TEST(Vst3SteppedParameters, EveryStepSurvivesASaveAndARestore)
{
    struct Stepped
    {
        const char* name;
        int numValues;
    };
    const Stepped stepped[]{{"Loop Length", 4}, {"Used Wave", 16}, {"Band On", 2}};
    PluginHost host;
    juce::String error;
    auto original = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(original, nullptr) << error;
    Session session(*original, sampleRate);
    for (int k = 0; k < 16; ++k)
    {
        const auto step = [k](const Stepped& parameter)
        { return (float)juce::jmin(k, parameter.numValues - 1) / (float)(parameter.numValues - 1); };
        for (const auto& parameter : stepped)
            findParameter(*original, parameter.name)->setValueNotifyingHost(step(parameter));
        session.renderSeconds(0.0f, 0.02);
        juce::MemoryBlock chunk;
        original->getStateInformation(chunk);

        auto restored = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
        ASSERT_NE(restored, nullptr) << error;
        Session restoredSession(*restored, sampleRate);
        restored->setStateInformation(chunk.getData(), (int)chunk.getSize());
        restoredSession.renderSeconds(0.0f, 0.02);
        pumpMessages();
        for (const auto& parameter : stepped)
            EXPECT_EQ(findParameter(*restored, parameter.name)->getValue(), step(parameter))
                << parameter.name << " step " << k;
    }
}

// A host that stops calling the plugin without releasing it (as hosts that put silent plugins to sleep do)
// and saves at once on its message thread gets the value it set, without a wait for the plugin's idle rule.
TEST(Vst3StateSave, AHostValueIsInASaveRightAfterStreamingStopped)
{
    PluginHost host;
    juce::String error;
    auto plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(plugin, nullptr) << error;
    Session session(*plugin, sampleRate);
    auto* mix = findParameter(*plugin, "Mix");
    double slowest = 0.0;
    for (auto const value : {0.4f, 0.7f, 0.2f, 0.9f, 0.5f})
    {
        mix->setValueNotifyingHost(value);
        session.renderSeconds(0.0f, 0.1);
        juce::MemoryBlock state;
        auto const start = juce::Time::getMillisecondCounterHiRes();
        plugin->getStateInformation(state);
        slowest = std::max(slowest, juce::Time::getMillisecondCounterHiRes() - start);
        auto const mixMember = ProductChunk::unpack(productChunkOf(Format::vst3, state))
                                   .getChildWithProperty("id", "mix")
                                   .getProperty("value", -1.0);
        EXPECT_NEAR(static_cast<double>(mixMember), value, 1e-6) << value;
    }
    std::cout << "[ slowest save right after streaming stopped: " << slowest << " ms ]" << std::endl;
    // Well below the 100 ms the save waits at most for the audio side, and the 1.2 s idle rule; the save's
    // own work takes longer in sanitiser builds.
    EXPECT_LT(slowest, stretched(50));
}

// A host that restores a state on its message thread while its audio thread streams (a preset browser, a
// project's undo): the plugin takes the restored loop length and wave, tells the host their values and plays
// them.
TEST(Vst3StateRestore, AStateRestoredWhileAudioStreamsTakesEffect)
{
    PluginHost host;
    juce::String error;
    auto plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE(plugin, nullptr) << error;
    Session session(*plugin, sampleRate);
    auto* loopLength = findParameter(*plugin, "Loop Length");
    auto* usedWave = findParameter(*plugin, "Used Wave");
    auto const half = 2.0f / 3.0f, squareWave = 7.0f / 15.0f;
    loopLength->setValueNotifyingHost(half);
    usedWave->setValueNotifyingHost(squareWave);
    session.renderSeconds(0.0f, 0.1);
    juce::MemoryBlock halfSquare;
    plugin->getStateInformation(halfSquare);
    loopLength->setValueNotifyingHost(0.0f);
    usedWave->setValueNotifyingHost(0.0f);
    session.renderSeconds(0.0f, 0.1);

    // The audio thread streams a constant level in blocks, at about the pace of real time.
    std::atomic<bool> streaming{true};
    std::thread audio(
        [&]
        {
            while (streaming)
            {
                session.renderSeconds(0.5f, blockSize / sampleRate);
                juce::Thread::sleep(5);
            }
        });
    juce::Thread::sleep(100);
    plugin->setStateInformation(halfSquare.getData(), static_cast<int>(halfSquare.getSize()));
    auto const deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(stretched(2000));
    while (juce::Time::getMillisecondCounter() < deadline &&
           (loopLength->getValue() != half || usedWave->getValue() != squareWave))
        pumpMessages();
    EXPECT_FLOAT_EQ(loopLength->getValue(), half);
    EXPECT_FLOAT_EQ(usedWave->getValue(), squareWave);
    streaming = false;
    audio.join();

    // A half note at 120 bpm is a second; the eighth note it replaced a quarter of one.
    auto const second = static_cast<int>(sampleRate);
    auto const after = session.renderSeconds(0.5f, 3.0);
    std::vector<float> const left(after.getReadPointer(0), after.getReadPointer(0) + after.getNumSamples());
    EXPECT_LT(largestChange(left, 2 * second, second), 0.05f) << "repeats every half note";
    EXPECT_GT(largestChange(left, 2 * second, second / 4), 0.1f) << "no longer every eighth note";
}

INSTANTIATE_TEST_SUITE_P(Formats, BuiltPluginTest, ::testing::Values(Format::vst3, Format::lv2),
                         [](const auto& info) { return info.param == Format::vst3 ? "Vst3" : "Lv2"; });
} // namespace
