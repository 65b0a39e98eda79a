/*
 * Checks MidiPortsProcessor, which takes the host's MIDI on choice 0 and opens a system device on
 * later choices. It also checks MidiInputCallback, which queues messages from a device thread
 * until the audio thread takes them. A fake device list logs each open, start, stop and close, and
 * a recording event factory in the provider captures posted failures.
 */
#include "audio/MidiPortsProcessor.h"

#include "ProcessorFixture.h"
#include "services/Texts.h"
#include "shell/EventDispatcher.h"
#include "shell/EventFactory.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
// The system's MIDI inputs as a fixed list; identifiers in `refused` cannot be opened.
class FakeMidiInputs : public MidiInputAccess
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        return {juce::MidiDeviceInfo("Keys", "id-keys"), juce::MidiDeviceInfo("Pads", "id-pads"),
                juce::MidiDeviceInfo("Broken", "id-broken")};
    }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputDevices() override
    {
        return {juce::MidiDeviceInfo("Synth", "id-synth")};
    }

    // Closing first makes a switch log the old device's stop and close before the new open. A
    // refused identifier returns false with nothing open.
    bool open(const juce::String& identifier, juce::MidiInputCallback&) override
    {
        close();
        if (identifier == "id-broken")
            return false;
        log.add("open " + identifier);
        openId = identifier;
        return true;
    }

    void start() override { log.add("start " + openId); }

    void stop() override
    {
        if (openId.isNotEmpty())
            log.add("stop " + openId);
    }

    void close() override
    {
        stop();
        if (openId.isNotEmpty())
            log.add("close " + openId);
        openId = {};
    }

    juce::StringArray log;
    juce::String openId;
};

class RecordingEventFactory : public EventFactory
{
public:
    RecordingEventFactory() : EventFactory(dispatcher) {}

    using EventFactory::post;
    // Records the event's id and string instead of dispatching it; the using-declaration keeps the
    // base's other post overloads callable.
    void post(const Event& event, LinkableTaskFactory*) override
    {
        posted.push_back({event.getId(), event.stringValue()});
    }

    EventDispatcher dispatcher;
    std::vector<std::pair<int, juce::String>> posted;
};

// A one-message buffer with a channel 1 note-on, standing for the host's MIDI.
juce::MidiBuffer noteOnAt(int position, int note = 60)
{
    juce::MidiBuffer midi;
    midi.addEvent(juce::MidiMessage::noteOn(1, note, 0.5f), position);
    return midi;
}

std::vector<std::pair<int, int>> notesIn(const juce::MidiBuffer& midi)
{
    std::vector<std::pair<int, int>> notes;
    for (const auto metadata : midi)
        notes.push_back({metadata.getMessage().getNoteNumber(), metadata.samplePosition});
    return notes;
}

class MidiPortsProcessorTest : public ::testing::Test
{
protected:
    // The provider takes ownership of the factory, and events keeps a plain pointer to it for
    // reading what was posted.
    MidiPortsProcessorTest()
    {
        events = new RecordingEventFactory;
        fixture.provider.registerService(ServiceDomain::shared, EventFactory::interfaceName(),
                                         std::unique_ptr<Service>(events));
        auto fake = std::make_unique<FakeMidiInputs>();
        inputs = fake.get();
        ports = std::make_unique<MidiPortsProcessor>(fixture.provider, std::move(fake));
    }

    // Declared before ports, so ports is destroyed first and the provider outlives the processor
    // built on it.
    ProcessorFixture fixture;
    RecordingEventFactory* events;
    FakeMidiInputs* inputs;
    std::unique_ptr<MidiPortsProcessor> ports;
};
} // namespace

TEST(MidiInputCallbackTest, ChannelFilter)
{
    struct Case
    {
        int channel;
        juce::uint8 status;
        bool passes;
    };
    for (const auto& c :
         {Case{0, 0x90, true}, Case{0, 0xF8, true}, Case{10, 0x99, true}, Case{10, 0x90, false},
          Case{10, 0xF8, false}, Case{16, 0x8F, true}, Case{1, 0xB0, true}})
    {
        // Status 0x99 is a note-on on channel 10 and passes filter 10, while 0x90 is on channel 1
        // and fails it. System status 0xF8 passes only filter 0 here.
        const juce::uint8 bytes[3]{c.status, 60, 100};
        EXPECT_EQ(MidiInputCallback::passes(c.channel, bytes, 3), c.passes)
            << c.channel << " " << int(c.status);
    }
}

TEST(MidiInputCallbackTest, HandsEveryMessageOverInOrderWhileBothThreadsRun)
{
    MidiInputCallback callback;
    callback.setChannel(0);
    constexpr int total = 20000;
    std::thread midiThread(
        [&]
        {
            for (int i = 0; i < total; ++i)
            {
                // Keeps the queue at most half full, so the writer never outruns a lagging reader.
                while (callback.getNumPending() > MidiInputCallback::capacity / 2)
                    std::this_thread::yield();
                callback.handleIncomingMidiMessage(
                    nullptr, juce::MidiMessage::noteOn(1, i % 128, juce::uint8(1 + i % 100)));
            }
        });
    juce::MidiBuffer midi;
    midi.ensureSize(MidiInputCallback::capacity * 2);
    int received = 0;
    bool inOrder = true;
    while (received < total)
    {
        midi.clear();
        callback.takeMessages(midi);
        for (const auto metadata : midi)
        {
            const auto message = metadata.getMessage();
            // Message i must be the i-th taken, at sample 0, with note i mod 128 and velocity 1
            // plus i mod 100, so a lost, duplicated or reordered message breaks the match.
            inOrder = inOrder && metadata.samplePosition == 0 && message.getNoteNumber() == received % 128 &&
                      message.getVelocity() == 1 + received % 100;
            ++received;
        }
    }
    midiThread.join();
    EXPECT_EQ(received, total);
    EXPECT_TRUE(inOrder);
}

TEST(MidiPortsNoteFilterTest, OctaveAndNoteGiveTheTriggerNote)
{
    struct Case
    {
        int octave;
        int note;
        std::optional<int> filter;
    };
    // The filter is (octave - 1) * 12 + note: octave 4 note 0 gives 36, octave 5 note 7 gives 55,
    // and octave 11 note 8 gives 128. Octave 0, and note 9 of octave 11, give no filter.
    for (const auto& c : {Case{0, 5, std::nullopt}, Case{1, 0, 0}, Case{4, 0, 36}, Case{5, 7, 55},
                          Case{11, 7, 127}, Case{11, 8, 128}, Case{11, 9, std::nullopt}})
        EXPECT_EQ(MidiPortsProcessor::noteFilterFor(c.octave, c.note), c.filter) << c.octave << " " << c.note;
}

TEST_F(MidiPortsProcessorTest, DirectFromTheHostPassesTheHostMidiThrough)
{
    EXPECT_EQ(ports->getInputDeviceNames(), juce::StringArray({"Keys", "Pads", "Broken"}));
    EXPECT_EQ(ports->getOutputDeviceNames(), juce::StringArray({"Synth"}));
    // Choice 0 is the host, so no device opens and the host note at sample 100 passes both stages
    // unchanged.
    ports->setInputDevice(0);
    auto midi = noteOnAt(100);
    ports->processMidiIn(midi);
    juce::AudioBuffer<float> buffer(2, 512);
    ports->processMidiOut(buffer, midi);
    EXPECT_EQ(notesIn(midi), (std::vector<std::pair<int, int>>{{60, 100}}));
    EXPECT_TRUE(ports->isInputDirect());
    EXPECT_TRUE(ports->isInputValid());
    EXPECT_TRUE(events->posted.empty()) << "choosing the host never posts";
}

TEST_F(MidiPortsProcessorTest, AnExternalDeviceReplacesTheHostMidiAtTheFirstSample)
{
    ports->setInputDevice(1);
    EXPECT_EQ(inputs->log, juce::StringArray({"open id-keys", "start id-keys"}));
    auto& callback = ports->getInputCallback();
    callback.setChannel(0);
    // Messages arrive from another thread and from this one, on channels 1 and 2; with channel 0
    // set, both are queued.
    std::thread([&] { callback.handleIncomingMidiMessage(nullptr, juce::MidiMessage::noteOn(1, 64, 0.5f)); })
        .join();
    callback.handleIncomingMidiMessage(nullptr, juce::MidiMessage::noteOn(2, 65, 0.5f));

    auto midi = noteOnAt(100, 48);
    ports->processMidiIn(midi);
    // The host's note 48 at sample 100 is dropped, and the device's notes take its place at sample
    // 0.
    EXPECT_EQ(notesIn(midi), (std::vector<std::pair<int, int>>{{64, 0}, {65, 0}}));
    juce::AudioBuffer<float> buffer(2, 512);
    ports->processMidiOut(buffer, midi);
    EXPECT_TRUE(midi.isEmpty()) << "nothing goes on to the host";

    // Choice 2 opens the second device, "id-pads", after the old device is stopped and closed;
    // nothing is posted.
    ports->setInputDevice(2);
    EXPECT_EQ(inputs->log, juce::StringArray({"open id-keys", "start id-keys", "stop id-keys",
                                              "close id-keys", "open id-pads", "start id-pads"}));
    EXPECT_TRUE(events->posted.empty());
}

TEST_F(MidiPortsProcessorTest, ADeviceThatCannotBeOpenedPostsOneFailureAndSilencesMidi)
{
    // Choice 3 is the device whose open fails and choice 9 is past the list. Each must post
    // exactly one event, with id 2 and the open-failure text.
    for (int index : {3, 9})
    {
        events->posted.clear();
        ports->setInputDevice(index);
        ASSERT_EQ(events->posted.size(), 1u) << index;
        EXPECT_EQ(events->posted[0].first, 2);
        EXPECT_EQ(events->posted[0].second, Texts::getInstance().errorMidiOpenDeviceFailed.getText());
        EXPECT_FALSE(ports->isInputValid());
        EXPECT_FALSE(ports->isInputDirect());
        auto midi = noteOnAt(0);
        ports->processMidiIn(midi);
        EXPECT_TRUE(midi.isEmpty()) << "silent until the choice changes";
    }
}

TEST_F(MidiPortsProcessorTest, AChoiceMadeOffTheMessageThreadOpensOnTheMessageThread)
{
    // A choice made from another thread opens nothing until applyPendingDeviceChange runs on this
    // thread.
    std::thread([&] { ports->setInputDevice(1); }).join();
    EXPECT_TRUE(inputs->log.isEmpty()) << "nothing opened off the message thread";
    ports->applyPendingDeviceChange();
    EXPECT_EQ(inputs->log, juce::StringArray({"open id-keys", "start id-keys"}));
    EXPECT_TRUE(ports->isInputValid());
}

TEST_F(MidiPortsProcessorTest, SettingsListenersApplyAtOnceAndOnEveryChange)
{
    EnumState<MidiDevice> device{MidiDevice{2}};
    EnumState<MidiChannel> channel{MidiChannel{10}};
    EnumState<MidiOctave> octave{MidiOctave{5}};
    EnumState<MidiOctaveNote> note{MidiOctaveNote{7}};
    // Adding the states applies their current values at once: device 2 opens "id-pads", channel 10
    // is set, and octave 5 note 7 gives filter 55.
    ports->addMidiInStates(device, channel);
    ports->addMidiInNoteStates(octave, note);
    EXPECT_EQ(inputs->openId, "id-pads");
    EXPECT_EQ(ports->getInputCallback().getChannel(), 10);
    EXPECT_EQ(ports->getNoteFilter(), 55);

    // Each later change applies as it is set: octave 0 removes the filter, and device 0 makes the
    // input direct.
    channel.setIndex(0, {});
    octave.setIndex(0, {});
    device.setIndex(0, {});
    EXPECT_EQ(ports->getInputCallback().getChannel(), 0);
    EXPECT_EQ(ports->getNoteFilter(), std::nullopt);
    EXPECT_TRUE(ports->isInputDirect());
}

TEST_F(MidiPortsProcessorTest, TheNoteFilterReachesTheProductProcessor)
{
    fixture.prepare();
    // Octave 5 note 7 selects note 55, so of the two host notes only 55 may reach the processor's
    // log.
    ports->setNoteSelection(5, 7);
    juce::AudioBuffer<float> buffer(2, 512);
    buffer.clear();
    auto midi = noteOnAt(10, 60);
    midi.addEvent(juce::MidiMessage::noteOn(1, 55, 0.5f), 20);
    fixture.run(buffer, midi);
    const auto& log = fixture.processor->log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "on 55 64"), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(std::count(log.begin(), log.end(), "on 60 64"), 0);
}

TEST_F(MidiPortsProcessorTest, TakingExternalMessagesAllocatesNothing)
{
    ports->setInputDevice(1);
    auto& callback = ports->getInputCallback();
    callback.setChannel(0);
    juce::MidiBuffer midi;
    // Buffer space is reserved before the counter starts, so only what processMidiIn itself
    // allocates while taking the 50 queued messages is counted.
    midi.ensureSize(4096);
    for (int i = 0; i < 50; ++i)
        callback.handleIncomingMidiMessage(nullptr, juce::MidiMessage::noteOn(1, 60, 0.5f));
    AllocationCounter counter;
    ports->processMidiIn(midi);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(midi.getNumEvents(), 50);
}
