/*
 * Checks a plugin processor, built and driven by ProductInstance, at 44100 and 48000 Hz, plus its
 * bus layouts and how it reports parameter changes to listeners. The helpers build stereo test
 * signals. Most tests render them through the processor and read the ducking gain back from the
 * output. The fixture changes document settings on the UI side and then calls instance.block()
 * twice before audio-side values are checked. restartsOn tells whether a wave restarted by
 * comparing the audio document's trigger indicator before and after a single block.
 */
#include "audio/AbstractAudioTriggerProcessor.h"
#include "audio/DawParameterHandler.h"
#include "audio/ProductInstance.h"
#include "document/PluginStateTransmitter.h"
#include "document/StoredDocuments.h"
#include "instance/SharedObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace
{
using SpeedType = OscControllerBeatRetriggeredSpeedType;

juce::AudioBuffer<float> constant(float value, int numSamples)
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill(buffer.getWritePointer(channel), value, numSamples);
    return buffer;
}

// Makes a sine with amplitude 0.5, the same on both channels, so its RMS is about 0.354. At 220 Hz
// and 44100 Hz one cycle spans about 200.5 samples.
juce::AudioBuffer<float> sine(double frequency, double sampleRate, int numSamples)
{
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        const auto value = static_cast<float>(
            0.5 * std::sin(juce::MathConstants<double>::twoPi * frequency * i / sampleRate));
        buffer.setSample(0, i, value);
        buffer.setSample(1, i, value);
    }
    return buffer;
}

// The level of the second loop's first eighth, where the default wave ducks.
double duckedLevel(juce::AudioBuffer<float> const& output, int period)
{
    // Measures the RMS of channel 0 only, starting at sample period. At 48000 Hz, where period is
    // 24000, that covers samples 24000 to 26999.
    return output.getRMSLevel(0, period, period / 8);
}

class ProductProcessor : public ::testing::TestWithParam<double>
{
protected:
    // Each test using the fixture runs once per value given to INSTANTIATE_TEST_SUITE_P.
    double sampleRate() const { return GetParam(); }

    // Both settings go through the UI document's modifiers. The two block() calls run before any
    // caller checks latency or restarts.
    void setSpeedType(SpeedType type, bool smoothing)
    {
        instance.uiDocument().speedType.getModifier().setValue(type, StateUpdateContext{});
        instance.uiDocument().triggerSmoothing.getModifier().setValue(smoothing, StateUpdateContext{});
        instance.block();
        instance.block();
    }

    // Whether a note-on in the next block restarts the wave (the trigger indicator flips).
    bool restartsOn(int note)
    {
        // Uses 512 silent samples with one note-on at offset 100, on MIDI channel 1 with velocity
        // 0.8.
        juce::AudioBuffer<float> buffer(2, 512);
        buffer.clear();
        juce::MidiBuffer midi;
        midi.addEvent(juce::MidiMessage::noteOn(1, note, 0.8f), 100);
        const bool before = instance.audioDocument().triggerIndicator.getValue();
        instance.processor->processBlock(buffer, midi);
        // Only a change of the indicator counts. Two restarts inside the block would flip it back
        // and read as no restart.
        return before != instance.audioDocument().triggerIndicator.getValue();
    }

    ProductInstance instance;
};
} // namespace

TEST_P(ProductProcessor, TwelveHostParametersHoldTheDefaultBanksValues)
{
    std::vector<juce::String> names;
    // Names are asked for with a maximum length of 64, and all twelve parameters are listed in
    // index order.
    for (auto* parameter : instance.processor->getParameters())
        names.push_back(parameter->getName(64));
    const juce::String reserved("X (Reserved)");
    EXPECT_EQ(names,
              (std::vector<juce::String>{reserved, "Loop Length", reserved, "Used Wave", reserved, reserved,
                                         reserved, reserved, "Band On", "Band Frequency", reserved, "Mix"}));
    EXPECT_FLOAT_EQ(instance.parameter(1).getValue(), 1.0f / 3.0f) << "a quarter bar: index 1 of 4";
    EXPECT_FLOAT_EQ(instance.parameter(3).getValue(), 0.0f);
    EXPECT_FLOAT_EQ(instance.parameter(8).getValue(), 0.0f);
    EXPECT_FLOAT_EQ(instance.parameter(9).getValue(), 0.5f);
    EXPECT_FLOAT_EQ(instance.parameter(11).getValue(), 1.0f);
}

TEST_P(ProductProcessor, DucksOncePerLoopInTimeWithTheHost)
{
    instance.prepare(sampleRate());
    // At 120 bpm a quarter note lasts 0.5 s. That is 22050 samples at 44100 Hz and 24000 at 48000
    // Hz.
    const int period = static_cast<int>(std::lround(sampleRate() / 2.0)); // a quarter note at 120 bpm
    // Three loops are rendered. The loop checks the second one and compares each of its samples
    // with the same sample in the third.
    auto const output = instance.render(constant(0.5f, 3 * period));
    EXPECT_EQ(instance.processor->getLatencySamples(), 0);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = period; i < 2 * period; ++i)
    {
        // The input is a constant 0.5, so dividing by 0.5 gives the applied gain.
        const float gain = output.getSample(0, i) / 0.5f;
        ASSERT_NEAR(gain, output.getSample(0, i + period) / 0.5f, 2e-3f) << i;
        // The two channels must be bit-identical, not just close.
        ASSERT_EQ(output.getSample(0, i), output.getSample(1, i)) << i;
        lowest = std::min(lowest, gain);
        highest = std::max(highest, gain);
    }
    EXPECT_LT(lowest, 0.1f) << "the default wave closes almost fully at the start of each loop";
    EXPECT_GT(highest, 0.95f);
    // Ten milliseconds after the second beat: sample 24480 at 48000 Hz.
    const int justAfterTheBeat = period + static_cast<int>(0.01 * sampleRate());
    EXPECT_LT(output.getSample(0, justAfterTheBeat) / 0.5f, 0.2f) << "the loop restarts on the beat";
    // The middle of the second loop, for example sample 36000 at 48000 Hz.
    EXPECT_GT(output.getSample(0, period + period / 2) / 0.5f, 0.9f);

    // A half bar doubles the loop.
    instance.parameter(1).setValueNotifyingHost(0.5f);
    // With the loop at two periods, the window from 2p to 4p is compared with 4p to 6p. Only every
    // 97th sample is checked, to keep the test fast.
    auto const slower = instance.render(constant(0.5f, 6 * period));
    for (int i = 2 * period; i < 4 * period; i += 97)
        ASSERT_NEAR(slower.getSample(0, i), slower.getSample(0, i + 2 * period), 2e-3f) << i;
}

// Spline segments and the restart bridge overshoot the wave's range: no wave may raise the level or flip
// its polarity, neither looping with the host nor restarted by notes in mid-wave.
TEST_P(ProductProcessor, EveryDefaultWaveKeepsTheGainWithinZeroAndOne)
{
    instance.prepare(sampleRate());
    const int period = static_cast<int>(std::lround(sampleRate() / 2.0));
    // The first pass loops with the host and has no smoothing. The second uses MidiLoop with
    // smoothing and sends notes.
    for (bool restarted : {false, true})
    {
        setSpeedType(restarted ? SpeedType::MidiLoop : SpeedType::HostSync, restarted);
        for (int wave = 0; wave < 16; ++wave)
        {
            // Sixteen waves map onto normalized values wave/15, so wave 15 is 1.0 and wave 1 is
            // about 0.067.
            instance.parameter(3).setValueNotifyingHost(static_cast<float>(wave) / 15.0f);
            juce::AudioBuffer<float> buffer(2, instance.blockSize);
            // The test drives processBlock directly, so it refills the buffer with 1.0 before each
            // block. processBlock writes its output into the same buffer, so each output sample is
            // the gain itself.
            for (int start = 0; start < 2 * period; start += instance.blockSize)
            {
                for (int channel = 0; channel < 2; ++channel)
                    juce::FloatVectorOperations::fill(buffer.getWritePointer(channel), 1.0f,
                                                      instance.blockSize);
                juce::MidiBuffer notes;
                // The first note-on falls in block 0 at offset 11, and another follows every 37
                // blocks after that.
                if (restarted && (start / instance.blockSize) % 37 == 0)
                    notes.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), 11);
                instance.processor->processBlock(buffer, notes);
                // Outside render the play head is not moved for us, so it is advanced by one block
                // after each call.
                instance.playHead->advance(instance.blockSize);
                for (int i = 0; i < instance.blockSize; ++i)
                {
                    ASSERT_LE(buffer.getSample(0, i), 1.0f) << "wave " << wave << " at " << start + i;
                    ASSERT_GE(buffer.getSample(0, i), 0.0f) << "wave " << wave << " at " << start + i;
                }
            }
        }
    }
}

TEST_P(ProductProcessor, MixZeroPassesTheInputUnchanged)
{
    instance.prepare(sampleRate());
    instance.parameter(11).setValueNotifyingHost(0.0f);
    // This first second is discarded, so any ramp caused by the mix change is never compared. The
    // comparison below requires bit-exact output.
    instance.render(constant(0.5f, static_cast<int>(sampleRate())));
    auto const input = sine(220.0, sampleRate(), static_cast<int>(sampleRate()));
    auto const output = instance.render(input);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < input.getNumSamples(); ++i)
            ASSERT_EQ(output.getSample(channel, i), input.getSample(channel, i)) << channel << " " << i;
}

TEST_P(ProductProcessor, AParameterNamedForBypassBypassesWhileAboveOneHalf)
{
    // The product names none; a product that does gets the host's bypass from that parameter's value.
    instance.services().getService<DawParameterHandler>(ServiceDomain::audio).bypassParameterIndex = 0;
    instance.prepare(sampleRate());
    auto const input = sine(220.0, sampleRate(), static_cast<int>(sampleRate()));
    // Rendered while parameter 0 still has its default value, which gives the ducked reference.
    auto const processed = instance.render(input);
    instance.parameter(0).setValueNotifyingHost(1.0f);
    auto const bypassed = instance.render(input);

    auto const period = static_cast<int>(std::lround(sampleRate() / 2.0));
    EXPECT_LT(duckedLevel(processed, period), 0.5 * duckedLevel(input, period)) << "ducks before";
    // The first 10 ms (441 or 480 samples) are skipped. After that, the bypassed output must equal
    // the input exactly.
    auto const afterFade = static_cast<int>(sampleRate() * 0.01);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = afterFade; i < input.getNumSamples(); ++i)
            ASSERT_EQ(bypassed.getSample(channel, i), input.getSample(channel, i)) << channel << " " << i;
}

TEST_P(ProductProcessor, TheBandDucksOnlyTheLowsAndSoloPlaysThem)
{
    instance.prepare(sampleRate());
    const int period = static_cast<int>(std::lround(sampleRate() / 2.0));
    auto const highs = sine(6000.0, sampleRate(), 2 * period);
    auto const lows = sine(40.0, sampleRate(), 2 * period);
    // Both sines have amplitude 0.5, so the highs' RMS over one period also serves as the
    // reference level for the lows.
    const double level = highs.getRMSLevel(0, 0, period);
    auto const ducked = [&](juce::AudioBuffer<float> const& input)
    {
        instance.render(input); // lets the smoothed settings settle
        return duckedLevel(instance.render(input), period) / level;
    };
    EXPECT_LT(ducked(highs), 0.5) << "without the band everything ducks";

    // Turns the band on at mid frequency. After this, the highs must pass almost untouched while
    // the lows still duck.
    instance.parameter(8).setValueNotifyingHost(1.0f);
    instance.parameter(9).setValueNotifyingHost(0.5f); // 320 Hz
    EXPECT_GT(ducked(highs), 0.9);
    EXPECT_LT(ducked(lows), 0.5);

    // Solo is set on the UI document, and no block() follows here. The two renders inside ducked
    // carry the change.
    instance.uiDocument().bandSolo.getModifier().setValue(true, StateUpdateContext{});
    EXPECT_LT(ducked(highs), 0.1) << "solo plays the lows alone";
}

TEST_P(ProductProcessor, ReportsTheLatencyOfItsSpeedType)
{
    instance.prepare(sampleRate());
    // ceil rounds partial samples up. For example, 0.006 × 44100 = 264.6 becomes 265, and at 48000
    // Hz it is 288. Detection gives 441 or 480.
    const int smoothing = static_cast<int>(std::ceil(0.006 * sampleRate()));
    const int detection = static_cast<int>(std::ceil(0.01 * sampleRate()));
    struct Case
    {
        SpeedType type;
        bool smoothing;
        int latency;
    };
    // Expected latencies: MIDI types add only smoothing, audio types add detection plus optional
    // smoothing, and HostSync reports 0 even with smoothing on. AudioLoop at 48000 Hz expects 480
    // + 288 = 768.
    for (auto c : {Case{SpeedType::MidiLoop, true, smoothing}, Case{SpeedType::MidiOneShot, false, 0},
                   Case{SpeedType::AudioLoop, true, detection + smoothing},
                   Case{SpeedType::AudioOneShot, false, detection}, Case{SpeedType::HostSync, true, 0}})
    {
        setSpeedType(c.type, c.smoothing);
        EXPECT_EQ(instance.processor->getLatencySamples(), c.latency)
            << static_cast<int>(c.type) << c.smoothing;
        // The shared trigger settings must switch detection on only for the two audio speed types.
        auto& active =
            instance.services().getService<SharedObjects>(ServiceDomain::shared).triggerSettings.active;
        EXPECT_EQ(active.getValue(), c.type == SpeedType::AudioLoop || c.type == SpeedType::AudioOneShot);
    }
}

TEST_P(ProductProcessor, MidiNotesRestartTheWaveExceptWhileAudioTriggers)
{
    instance.prepare(sampleRate());
    setSpeedType(SpeedType::MidiLoop, false);
    EXPECT_TRUE(restartsOn(60));
    // Under an audio speed type, the same note-on must leave the indicator unchanged.
    setSpeedType(SpeedType::AudioLoop, false);
    EXPECT_FALSE(restartsOn(60));
}

TEST_P(ProductProcessor, TheDocumentsNoteFilterChoosesTheNotesThatRestart)
{
    instance.prepare(sampleRate());
    setSpeedType(SpeedType::MidiLoop, false);
    struct Case
    {
        int octave;
        int note;
        int played;
        bool restarts;
    };
    // Octave 11 with G# asks for note 128, which no note has: nothing restarts. One step on, no filter.
    for (auto c : {Case{0, 3, 100, true}, Case{5, 7, 55, true}, Case{5, 7, 56, false}, Case{11, 7, 127, true},
                   Case{11, 8, 127, false}, Case{11, 8, 0, false}, Case{11, 9, 127, true}})
    {
        // Only one block() runs before restartsOn here, unlike the two in setSpeedType.
        instance.uiDocument().midi.inOctave.setIndex(c.octave, StateUpdateContext{});
        instance.uiDocument().midi.inNote.setIndex(c.note, StateUpdateContext{});
        instance.block();
        EXPECT_EQ(restartsOn(c.played), c.restarts) << c.octave << " " << c.note << " " << c.played;
    }
}

// Documents keep their MIDI values as stored, any 32-bit number; the note filter is computed from them
// without overflow, and none of these values asks for a note that exists, so every note restarts.
TEST_P(ProductProcessor, StoredOctavesAndNotesAtTheEndsOfTheIntRangeFilterNothing)
{
    using namespace StoredDocuments;
    // The int32 extremes test the overflow edges of the filter arithmetic.
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    constexpr auto smallest = std::numeric_limits<std::int32_t>::min();
    instance.prepare(sampleRate());
    auto& documents = instance.services().getService<PluginStateTransmitter>(ServiceDomain::shared);
    struct Case
    {
        std::int32_t octave;
        std::int32_t note;
        bool filters;
    };
    // The last case is the control: a real filter, so note 60 must not restart while 55 still
    // does.
    for (auto c : {Case{largest, 0, false}, Case{largest, largest, false}, Case{smallest, 0, false},
                   Case{smallest, smallest, false}, Case{1, largest, false}, Case{1, smallest, false},
                   Case{5, 7, true}})
    {
        // Builds a stored version-4 document, sets speedType to 1 and writes the two MIDI values
        // raw into its tree.
        auto stored = document("4", membersOfVersion2("4"));
        stored.getChildWithProperty("id", "speedType").setProperty("value", 1, nullptr);
        auto midi = stored.getChildWithProperty("id", "midi");
        midi.getChildWithProperty("id", "inOctave").setProperty("value", c.octave, nullptr);
        midi.getChildWithProperty("id", "inNote").setProperty("value", c.note, nullptr);
        juce::MemoryOutputStream bytes;
        // Serializes the tree and loads it through loadStateDocument and then completeLoad, the
        // same path a host restore takes.
        stored.writeToStream(bytes);
        PluginStateLoader::Request request;
        request.data = bytes.getData();
        request.size = static_cast<int>(bytes.getDataSize());
        auto result = documents.loadStateDocument(request);
        documents.completeLoad(result);
        instance.block();

        auto const trace = juce::String(c.octave) + " " + juce::String(c.note);
        ASSERT_TRUE(result.success) << trace;
        // The live document must keep the stored octave as is, even at the int32 limits.
        EXPECT_EQ(instance.audioDocument().midi.inOctave.getIndex(), c.octave) << trace;
        EXPECT_EQ(restartsOn(60), !c.filters) << trace;
        EXPECT_TRUE(restartsOn(55)) << trace;
    }
}

TEST_P(ProductProcessor, TransientsRestartTheWaveAndSendTheirMidiNote)
{
    instance.prepare(sampleRate());
    auto& settings = instance.services().getService<SharedObjects>(ServiceDomain::shared).triggerSettings;
    // With the sidechain off, the main input's clicks are the ones that can trigger.
    settings.useSidechain.getModifier().setValue(false, StateUpdateContext{});
    settings.midiOutNote.getModifier().setValue(37, StateUpdateContext{});
    setSpeedType(SpeedType::AudioLoop, true);

    const int length = static_cast<int>(sampleRate());
    juce::AudioBuffer<float> clicks(2, length);
    clicks.clear();
    // Two bursts start at a quarter and three quarters of a second. Each lasts 200 samples, is a
    // square of 8-sample period, starts at 0.9 and decays with a time constant of 40 samples.
    for (int start : {length / 4, 3 * length / 4})
        for (int i = 0; i < 200; ++i)
            for (int channel = 0; channel < 2; ++channel)
                clicks.setSample(channel, start + i,
                                 0.9f * std::exp(-i / 40.0f) * ((i % 8) < 4 ? 1.0f : -1.0f));
    const bool indicator = instance.audioDocument().triggerIndicator.getValue();
    instance.render(clicks);
    int noteOns = 0;
    // Counts note-ons with number 36 in the MIDI the processor produced during the render.
    for (auto const metadata : instance.midiOut)
        if (metadata.getMessage().isNoteOn() && metadata.getMessage().getNoteNumber() == 36)
            ++noteOns;
    EXPECT_EQ(noteOns, 2);
    // Two restarts flip the indicator twice, so it ends where it started.
    EXPECT_EQ(instance.audioDocument().triggerIndicator.getValue(), indicator) << "flipped twice";
}

TEST(ProductBuses, MainInEqualsMainOutAndTheSidechainIsAtMostStereo)
{
    ProductInstance instance;
    using Set = juce::AudioChannelSet;
    // Adds the main input bus, then the main output bus, then the sidechain as a second input bus
    // when one is given.
    auto layout = [](Set in, Set out, std::optional<Set> sidechain)
    {
        juce::AudioProcessor::BusesLayout result;
        result.inputBuses.add(in);
        result.outputBuses.add(out);
        if (sidechain)
            result.inputBuses.add(*sidechain);
        return result;
    };
    auto const& processor = *instance.processor;
    // Accepted layouts: mono or stereo mains with matching input and output, plus a sidechain that
    // is missing, disabled, mono or stereo.
    EXPECT_TRUE(processor.isBusesLayoutSupported(layout(Set::stereo(), Set::stereo(), Set::stereo())));
    EXPECT_TRUE(processor.isBusesLayoutSupported(layout(Set::mono(), Set::mono(), Set::stereo())));
    EXPECT_TRUE(processor.isBusesLayoutSupported(layout(Set::stereo(), Set::stereo(), Set::disabled())));
    EXPECT_TRUE(processor.isBusesLayoutSupported(layout(Set::stereo(), Set::stereo(), Set::mono())));
    EXPECT_TRUE(processor.isBusesLayoutSupported(layout(Set::mono(), Set::mono(), std::nullopt)));
    // Rejected layouts: mismatched mains, an LCR sidechain, LCR mains, and disabled mains.
    EXPECT_FALSE(processor.isBusesLayoutSupported(layout(Set::mono(), Set::stereo(), Set::stereo())));
    EXPECT_FALSE(processor.isBusesLayoutSupported(layout(Set::stereo(), Set::stereo(), Set::createLCR())));
    EXPECT_FALSE(processor.isBusesLayoutSupported(layout(Set::createLCR(), Set::createLCR(), std::nullopt)));
    EXPECT_FALSE(processor.isBusesLayoutSupported(layout(Set::disabled(), Set::disabled(), std::nullopt)));
}

// Each parameterized test is named with its sample rate as an integer: 44100 or 48000.
INSTANTIATE_TEST_SUITE_P(SampleRates, ProductProcessor, ::testing::Values(44100.0, 48000.0),
                         [](auto const& rate) { return std::to_string(static_cast<int>(rate.param)); });

namespace
{
// Records which parameter indices a listener was told about. Because it stores them in a set,
// repeated reports of one index count once.
class ToldParameters : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override
    {
        told.insert(index);
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}

    std::set<int> told;
};
} // namespace

// JUCE's LV2 wrapper starts listening once the processor is built and sends hosts only what it is told.
TEST(ProductHostParameters, UnderLv2EveryValueIsToldAtPrepareAndAfterARestore)
{
    for (auto type : {juce::AudioProcessor::wrapperType_LV2, juce::AudioProcessor::wrapperType_VST3})
    {
        // Resets the wrapper type right after construction so later instances are built as
        // undefined.
        juce::AudioProcessor::setTypeOfNextNewPlugin(type);
        ProductInstance instance;
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
        ToldParameters wrapper;
        instance.processor->addListener(&wrapper);
        // Under LV2, all 12 parameters must be announced. Under VST3, none are.
        const auto all = type == juce::AudioProcessor::wrapperType_LV2 ? 12u : 0u;

        instance.prepare(48000.0);
        EXPECT_EQ(wrapper.told.size(), all) << type;

        wrapper.told.clear();
        juce::MemoryBlock chunk;
        instance.processor->getStateInformation(chunk);
        // Round-trips the processor's own state chunk, so every parameter is restored to the value
        // it already had.
        instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
        EXPECT_EQ(wrapper.told.size(), all) << type;
        instance.processor->removeListener(&wrapper);
    }
}
