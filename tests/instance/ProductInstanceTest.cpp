/*
 * Tests a whole product instance. It checks the services each domain holds and what they are wired
 * to, and what the default document holds. It checks how changes travel between the editor's
 * document, the audio document and the host's parameters, and how the instance behaves when the
 * default document fails to load. It also checks the order in which shared objects and queued work
 * are torn down, and creation and destruction away from the message thread. ProductInstance builds
 * the domains and drives the processor. Its block() runs audio and passes message-side changes to
 * the audio side. Its tick() runs the timer that brings audio-side changes back to the editor's
 * document and passes held events on.
 */
#include "audio/ProductInstance.h"
#include "audio/AudioMath.h"
#include "audio/AudioTriggerProcessor.h"
#include "audio/DawParameterHandler.h"
#include "audio/FilterAudioMath.h"
#include "audio/OscilloscopeBuffer.h"
#include "audio/ParameterQuantification.h"
#include "audio/ValueSmootherProcessor.h"
#include "audio/WaveAudioMath.h"
#include "document/PluginStateTransmitter.h"
#include "instance/SharedObjects.h"
#include "services/Preferences.h"
#include "services/SystemInformationService.h"
#include "shell/CollectingEventFactory.h"
#include "shell/EventDispatcher.h"
#include "shell/ProductNotifications.h"
#include "shell/StringEvent.h"
#include "shell/TaskQueue.h"
#include "state/StateModelTreeTargetProvider.h"
#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Turns a list of C strings into a StringArray so it can be compared with the registered names.
juce::StringArray names(std::initializer_list<char const*> list)
{
    juce::StringArray result;
    for (auto const* name : list)
        result.add(name);
    return result;
}

// Collects the texts of string events with one id.
class TextResponder : public EventResponder
{
public:
    TextResponder(AbstractEventDispatcher& events, EventId id) : EventResponder(events) { subscribe(id); }

    void handleEvent(Event const& event) override { texts.add(event.stringValue()); }

    juce::StringArray texts;
};

// Counts the host's notices that the program changed.
class ProgramChanges : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged(juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged(juce::AudioProcessor*, ChangeDetails const& details) override
    {
        if (details.programChanged)
            ++count;
    }

    int count = 0;
};

class CountingTask : public TaskQueue::Task
{
public:
    explicit CountingTask(int& counter) : count(counter) {}
    void run() override { ++count; }

private:
    int& count;
};
} // namespace

TEST(ProductInstance, FillsItsDomainsInTheirOrder)
{
    ProductInstance instance;
    auto& services = instance.services();
    // Each list is in registration order, so this checks both which services each domain holds and
    // the order they were added. The ui domain stays empty.
    EXPECT_EQ(services.getRegisteredNames(ServiceDomain::shared),
              names({"ProductFactoryBase", "Preferences", "AudioMath", "HostInfo", "FilePathManager",
                     "ModuleStateModelEnvironmentFactory", "AbstractEventDispatcher", "EventFactory",
                     "WorkerHandler", "UpdateCheck", "SystemInformationService", "SharedObjects",
                     "PluginStateTransmitter", "FilterAudioMath", "WaveAudioMath"}));
    EXPECT_EQ(services.getRegisteredNames(ServiceDomain::audio),
              names({"AbstractEventDispatcher", "EventFactory", "DirectEventFactory",
                     "StateModelUpdateFactoryContext", "StateModelUpdateFactory", "DawParameterUpdateFactory",
                     "AudioModificationDispatcher", "ModuleStateModelEnvironment", "TaskQueue",
                     "ImmediateTaskQueue", "DawParameterHandler", "PluginStateBase", "AllPortsBase",
                     "AbstractWaveProcessor", "AbstractMidiPortsProcessor", "AbstractValueSmootherProcessor",
                     "BypassProcessor", "AbstractAudioTriggerProcessor", "AudioProcessorBase"}));
    EXPECT_EQ(
        services.getRegisteredNames(ServiceDomain::message),
        names({"StateModelUpdateFactoryContext", "StateModelUpdateFactory", "DirectStateModelUpdateFactory",
               "AbstractEventDispatcher", "DirectEventFactory", "EventFactory", "ModuleStateModelEnvironment",
               "StateModelTreeTargetProvider", "TaskQueue", "ImmediateTaskQueue", "PluginStateBase",
               "Notifications", "TransmitTarget", "MessageDomainDestructionService"}));
    EXPECT_TRUE(services.getRegisteredNames(ServiceDomain::ui).isEmpty());

    // The message domain shares the instance-wide events; its direct factory is its own.
    EXPECT_EQ(&services.getService<AbstractEventDispatcher>(ServiceDomain::message),
              &services.getService<AbstractEventDispatcher>(ServiceDomain::shared));
    EXPECT_EQ(&services.getService<EventFactory>(ServiceDomain::message),
              &services.getService<EventFactory>(ServiceDomain::shared));
    // Each domain has its own task queue, and the message domain's queue is named "ui".
    EXPECT_EQ(services.getService<TaskQueue>(ServiceDomain::audio).getName(), "audio");
    EXPECT_EQ(services.getService<TaskQueue>(ServiceDomain::message).getName(), "ui");
    EXPECT_TRUE(instance.processor->isTimerRunning());
}

TEST(ProductInstance, BuildsItsServicesWithWhatTheyAreWiredTo)
{
    ProductInstance instance;
    auto& services = instance.services();
    constexpr auto shared = ServiceDomain::shared;
    constexpr auto audio = ServiceDomain::audio;

    auto& audioMath = services.getService<AudioMath>(shared);
    // The instance prepares these defaults before any host calls prepare.
    EXPECT_DOUBLE_EQ(audioMath.getSampleRate(), 44100.0) << "prepared before any host";
    EXPECT_EQ(audioMath.getBlockSize(), 4096);
    EXPECT_EQ(audioMath.getPolyphony(), 32);
    auto& filterMath = services.getService<FilterAudioMath>(shared);
    auto& waveMath = services.getService<WaveAudioMath>(shared);
    // The default reference span is 4096 samples at 22050 Hz.
    EXPECT_DOUBLE_EQ(waveMath.getReferenceSpan(), 4096.0 / 22050.0);
    instance.prepare(48000.0);
    EXPECT_FLOAT_EQ(filterMath.getSampleRate(), 48000.0f);
    // After prepare at 48 kHz, 48 cycles per second gives 48 / 48000 = 0.001 cycles per sample.
    EXPECT_DOUBLE_EQ(waveMath.cyclesPerSample(48.0), 0.001);

    EXPECT_NE(
        dynamic_cast<ProductNotifications*>(&services.getService<Notifications>(ServiceDomain::message)),
        nullptr);
    EXPECT_EQ(&services.getService<DawParameterHandler>(audio).getSystemInformation(),
              &services.getService<SystemInformationService>(shared));
    auto& smoothers =
        dynamic_cast<ValueSmootherProcessor&>(services.getService<AbstractValueSmootherProcessor>(audio));
    EXPECT_EQ(&smoothers.getPreferences(), &services.getService<Preferences>(shared));

    auto& trigger =
        dynamic_cast<AudioTriggerProcessor&>(services.getService<AbstractAudioTriggerProcessor>(audio));
    // The trigger's monitoring object is the shared one, but no monitoring processor is registered
    // with it.
    EXPECT_EQ(trigger.getInputMonitoringProcessor(), nullptr) << "this product registers none";
    EXPECT_EQ(&trigger.getInputMonitoring(), &services.getService<SharedObjects>(shared).inputMonitoring);
    EXPECT_TRUE(trigger.isIdle());

    auto& transmitter = services.getService<PluginStateTransmitter>(shared);
    EXPECT_EQ(transmitter.getLegacyLoader().getTransmitter(), &transmitter);
}

// Members are laid out in declaration order and destroyed in reverse: the oscilloscope buffers (last first),
// the input monitoring, the trigger settings, then the wave clipboard.
TEST(ProductInstance, SharedObjectsGoFromTheOscilloscopeBuffersBackToTheWaveClipboard)
{
    auto const objects = std::make_unique<SharedObjects>();
    auto const address = [](auto const& member) { return reinterpret_cast<std::uintptr_t>(&member); };

    EXPECT_LT(address(objects->waveClipboard), address(objects->triggerSettings));
    EXPECT_LT(address(objects->triggerSettings), address(objects->inputMonitoring));
    EXPECT_LT(address(objects->inputMonitoring), address(objects->oscilloscopeBuffers));
}

TEST(ProductInstance, TheOscillatorQualityIsCubicAndNeverTravelsWithADocument)
{
    ProductInstance instance;
    EXPECT_EQ(instance.uiDocument().oscillatorQuality.getValue(), WaveOscQuality::Cubic);
    EXPECT_EQ(instance.audioDocument().oscillatorQuality.getValue(), WaveOscQuality::Cubic);

    ProductInstance other;
    other.uiDocument().oscillatorQuality.getModifier().setValue(WaveOscQuality::Nearest,
                                                                StateUpdateContext{});
    juce::MemoryBlock chunk;
    other.processor->getStateInformation(chunk);
    // The quality is set on another instance and travels in its saved state. After restoring and a
    // block, both documents still read Cubic.
    instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    instance.prepare(44100.0);
    instance.block();
    EXPECT_EQ(instance.uiDocument().oscillatorQuality.getValue(), WaveOscQuality::Cubic);
    EXPECT_EQ(instance.audioDocument().oscillatorQuality.getValue(), WaveOscQuality::Cubic);
}

// The oscilloscope is built before the voice and given its oscillator afterwards: a MIDI one-shot's picture
// must still stop at the end of its cycle instead of starting over as a loop would.
TEST(ProductInstance, TheOscilloscopeFoldsAMidiOneShotAsTheVoicePlaysIt)
{
    ProductInstance instance;
    instance.prepare(44100.0);
    auto& document = instance.uiDocument();
    document.speedType.getModifier().setValue(OscControllerBeatRetriggeredSpeedType::MidiOneShot,
                                              StateUpdateContext{});
    document.metaData.editorOpen.getModifier().setValue(true, StateUpdateContext{});
    instance.block();

    // A quarter note at 120 BPM: one cycle is 22050 samples; this plays about one and a half.
    juce::AudioBuffer<float> buffer(2, instance.blockSize);
    for (int block = 0; block < 64; ++block)
    {
        buffer.clear();
        juce::MidiBuffer midi;
        if (block == 0)
            midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), 0);
        instance.processor->processBlock(buffer, midi);
        // The test's play head moves on by hand, block by block, so the voice sees time pass.
        instance.playHead->advance(instance.blockSize);
    }

    auto const& output = instance.services()
                             .getService<SharedObjects>(ServiceDomain::shared)
                             .oscilloscopeBuffers[SharedObjects::outputLayer];
    // The write index stops at the column count: the picture filled once and did not wrap round.
    EXPECT_EQ(output.getWriteIndex(), OscilloscopeBuffer::columnCount);
}

TEST(ProductInstance, BothTreesStartWithTheDefaultBankClean)
{
    ProductInstance instance;
    for (auto* document : {&instance.uiDocument(), &instance.audioDocument()})
    {
        // All 16 waves of the default bank have points in both the editor's and the audio
        // document.
        for (int wave = 0; wave < 16; ++wave)
            EXPECT_FALSE(document->waves.getElement(wave)->getPoints().empty()) << wave;
        EXPECT_FALSE(document->metaData.pluginStateDirty.getValue());
        EXPECT_TRUE(document->waveDatas[Defs::WaveId::Wave1].hasTables) << "tables come with the load";
    }
    // The models of both trees carry the same ids, so changes find their counterpart.
    auto& uiTree = instance.services().getService<StateModelTreeTargetProvider>(ServiceDomain::message);
    // An id taken from the audio tree finds the matching model in the message tree.
    EXPECT_EQ(uiTree.getModel(instance.audioDocument().mix.getId()), &instance.uiDocument().mix);
}

TEST(ProductInstance, ChangesTravelBetweenTheTreesAndTheHost)
{
    ProductInstance instance;
    instance.prepare(48000.0);
    // Index 3 normalises to 1.0 for parameter 1. The host sees it at once, but the audio document
    // only after a block.
    instance.uiDocument().loopLength.setIndex(3, StateUpdateContext{});
    EXPECT_TRUE(instance.uiDocument().metaData.pluginStateDirty.getValue());
    EXPECT_FLOAT_EQ(instance.parameter(1).getValue(), 1.0f) << "the host learns editor changes at once";
    instance.block();
    EXPECT_EQ(instance.audioDocument().loopLength.getIndex(), 3);

    // A host change reaches the audio document on the next block, and the editor's document only
    // on the next timer tick.
    instance.parameter(8).setValueNotifyingHost(1.0f);
    instance.block();
    EXPECT_TRUE(instance.audioDocument().bandOn.getValue());
    EXPECT_FALSE(instance.uiDocument().bandOn.getValue()) << "until the next timer tick";
    instance.tick();
    EXPECT_TRUE(instance.uiDocument().bandOn.getValue());
}

TEST(ProductInstance, TellsTheHostOfProgramNamesItDidNotSetItself)
{
    ProductInstance instance;
    ProgramChanges changes;
    instance.processor->addListener(&changes);
    auto& name = instance.uiDocument().metaData.programName;
    name.getModifier().setValue("Chorus", StateUpdateContext{});
    EXPECT_EQ(changes.count, 1) << "renamed in the editor";
    // Renames by the host and state restored by the host do not raise another program-changed
    // notice; only the editor's rename did.
    instance.processor->changeProgramName(0, "Bridge");
    EXPECT_EQ(instance.processor->getProgramName(0), "Bridge");
    EXPECT_EQ(changes.count, 1) << "the host's own renaming";

    juce::MemoryBlock chunk;
    instance.processor->getStateInformation(chunk);
    instance.processor->setStateInformation(chunk.getData(), static_cast<int>(chunk.getSize()));
    EXPECT_EQ(changes.count, 1) << "a session the host restores";
    instance.processor->removeListener(&changes);
}

TEST(ProductInstance, ADefaultDocumentThatFailsStillGivesAnInstanceAndSaysSo)
{
    // These bytes are not a loadable document, so the default load fails.
    static char const garbage[] = "#zip#\0not a document at all";
    PluginStateLoader::Request broken;
    broken.data = garbage;
    broken.size = static_cast<int>(sizeof(garbage));
    ProductInstance instance(std::make_unique<ProductFactory>(broken));

    auto& events = dynamic_cast<CollectingEventFactory&>(
        instance.services().getService<EventFactory>(ServiceDomain::shared));
    // The failure is held in the collecting event factory until a timer tick passes it on. After
    // the tick, event id 1 carries one text.
    EXPECT_GE(events.getCollectedCount(), 1) << "the failure waits for the editor";
    TextResponder status(instance.services().getService<AbstractEventDispatcher>(ServiceDomain::shared), 1);
    instance.tick();
    EXPECT_EQ(status.texts.size(), 1) << "the outcome in the status line";
    EXPECT_TRUE(instance.processor->isTimerRunning());
    // The instance still exposes all 12 parameters. Their values follow the audio document it
    // holds, even though Wave1 there is empty.
    EXPECT_EQ(instance.processor->getParameters().size(), 12);
    auto const& held = instance.audioDocument();
    EXPECT_FLOAT_EQ(held.mix.getValue(), 1.0f);
    EXPECT_FLOAT_EQ(instance.parameter(11).getValue(), held.mix.getValue()) << "Mix of the held document";
    EXPECT_FLOAT_EQ(instance.parameter(9).getValue(), held.bandFrequency.getValue());
    EXPECT_FLOAT_EQ(instance.parameter(1).getValue(),
                    ParameterQuantification::Legacy{}.toNormalised(held.loopLength.getIndex(), 4));
    EXPECT_TRUE(instance.uiDocument().waves[Defs::WaveId::Wave1].getPoints().empty());

    // A host that echoes the values it read back keeps the effect on.
    for (auto* parameter : instance.processor->getParameters())
        parameter->setValueNotifyingHost(parameter->getValue());
    instance.prepare(44100.0);
    juce::AudioBuffer<float> input(2, 4096);
    for (int i = 0; i < input.getNumSamples(); ++i)
        input.setSample(0, i, 0.5f), input.setSample(1, i, 0.5f);
    // With 0.5 on both inputs, both outputs peak at 0.25 over the block of 4096 samples.
    auto const output = instance.render(input);
    // An empty wave stands at 0, half way down at full mix.
    EXPECT_EQ(output.getMagnitude(0, 4096), 0.25f);
    EXPECT_EQ(output.getMagnitude(1, 0, 4096), 0.25f);
}

TEST(ProductInstance, TeardownRunsWhatIsStillQueued)
{
    int ran = 0;
    {
        ProductInstance instance;
        // One task is posted to each queue and none is run. Destroying the instance runs both, so
        // `ran` reaches 2.
        instance.services().getService<TaskQueue>(ServiceDomain::audio).post(new CountingTask(ran));
        instance.services().getService<TaskQueue>(ServiceDomain::message).post(new CountingTask(ran));
    }
    EXPECT_EQ(ran, 2);
}

TEST(ProductInstance, GoesWithChangesForItsPartsStillQueued)
{
    ProductInstance instance;
    auto& document = instance.uiDocument();
    StateUpdateContext const user;
    // These edits are left queued with no block or tick. The test passes if destroying the
    // instance handles them without failing.
    document.midi.inOctave.setIndex(3, user);
    document.midi.inNote.setIndex(4, user);
    document.usedWave.setIndex(3, user);
    document.speedType.getModifier().setValue(OscControllerBeatRetriggeredSpeedType::AudioLoop, user);
}

// Plugin wrappers run a message thread of their own while the host creates and destroys instances from
// its thread: no timer callback may run into a teardown, whatever the audio thread does meanwhile.
TEST(ProductInstance, IsCreatedAndDestroyedOffTheMessageThreadWhileItsTimerRunsAndAudioStreams)
{
    std::atomic<bool> done{false};
    // The host thread creates and destroys six instances, each with an audio thread rendering
    // under the callback lock for about 60 ms.
    std::thread host(
        [&]
        {
            for (int round = 0; round < 6; ++round)
            {
                ProductInstance instance;
                instance.prepare(48000.0, 256);
                std::atomic<bool> streaming{true};
                std::thread audio(
                    [&]
                    {
                        while (streaming)
                        {
                            const juce::ScopedLock lock(instance.processor->getCallbackLock());
                            instance.block();
                        }
                    });
                juce::Thread::sleep(60);
                streaming = false;
                audio.join();
            }
            done = true;
        });
    // This thread serves as the message thread, handing out timer messages until the host thread
    // is done. It sleeps 1 ms whenever none is waiting.
    while (!done)
        if (!juce::dispatchNextMessageOnSystemQueue(true))
            juce::Thread::sleep(1);
    host.join();
}
