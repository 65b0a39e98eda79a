/*
 * Tests the processor base that products build on, driving a RecordingProcessor through a
 * ProcessorFixture and checking what it logs and reports. The areas covered are latency reporting
 * and its Audio Unit padding, copying between the host buffer and the port buffers, denormal
 * flushing, the events posted around prepare, play and release, when the audio task queue is
 * drained, and how the transport is read under each wrapper type. Most tests use the fixture built
 * by AudioProcessorBaseTest; some replace it to get other buses or another wrapper type. The
 * wrapper type must be set through AsWrapper before the replacement fixture is built. Tests that
 * install a play head detach it before the head goes out of scope, because setPlayHead keeps only
 * the pointer.
 */
#include "audio/ProcessorFixture.h"
#include "audio/ProductInstance.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class AudioProcessorBaseTest : public ::testing::Test
{
protected:
    void runBlock(juce::AudioBuffer<float>& buffer) { fixture->run(buffer); }

    // The buffer is cleared so the recorded processor sees silence; a numSamples of 0 is allowed
    // and gives an empty block.
    void runSilentBlock(int numSamples = 512)
    {
        juce::AudioBuffer<float> buffer(2, numSamples);
        buffer.clear();
        runBlock(buffer);
    }

    RecordingProcessor& processor() { return *fixture->processor; }

    // The default fixture has no sidechain bus, which the sidechain test below relies on.
    std::unique_ptr<ProcessorFixture> fixture = std::make_unique<ProcessorFixture>();
};

// The product's factory, counting the calls of its teardown hook.
class TeardownCountingFactory : public ProductFactory
{
public:
    // The counter belongs to the caller and must outlive the factory, which the product instance
    // owns.
    explicit TeardownCountingFactory(int& callCount) : calls(callCount) {}
    void processorDestroying() override { ++calls; }

private:
    int& calls;
};

// Processors built while this lives see the given wrapper.
struct AsWrapper
{
    // The type applies to processors created while this object lives. The destructor restores
    // wrapperType_Undefined, so later fixtures get the default again.
    explicit AsWrapper(juce::AudioProcessor::WrapperType type)
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin(type);
    }
    ~AsWrapper()
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
    }
};
} // namespace

TEST(AudioProcessorBaseTeardown, ForwardTeardownTellsTheProductFactorysHook)
{
    int calls = 0;
    {
        // The instance takes ownership of the factory, so the hook still counts into `calls` as
        // the instance is destroyed.
        ProductInstance instance(std::make_unique<TeardownCountingFactory>(calls));
        EXPECT_EQ(calls, 0);
        instance.processor->forwardTeardown();
        EXPECT_EQ(calls, 1);
    }
    // The count is 2: one call from forwardTeardown and one from the destructor at the end of the
    // inner scope.
    EXPECT_EQ(calls, 2) << "the destructor tells the hook as well";
}

TEST(AudioProcessorBaseName, DropsTheTrailingNumberAndAddsTheMajorVersion)
{
    // A trailing number is dropped and the major version is appended, so "Tovrel 2" with "2.0.9"
    // becomes "Tovrel" plus "2". With "1.4.0" the name stays "Tovrel", and "Tovrel 10 " with "3.1"
    // loses both the space and the 10 before gaining "3".
    EXPECT_EQ(AudioProcessorBase::makeName("Tovrel 2", "2.0.9"), "Tovrel 2");
    EXPECT_EQ(AudioProcessorBase::makeName("Tovrel", "1.4.0"), "Tovrel");
    EXPECT_EQ(AudioProcessorBase::makeName("Tovrel 10 ", "3.1"), "Tovrel 3");
}

TEST_F(AudioProcessorBaseTest, RequestedLatencyIsReportedAtPrepareThenFromTheSecondBlockOn)
{
    // prepare applies the request at once without counting a change. A later request takes one
    // block to appear: 120 holds through the first block and 200 shows after the second, counted
    // as one change.
    processor().setRequestedLatency(120);
    fixture->prepare();
    EXPECT_EQ(processor().getLatencySamples(), 120) << "hosts compensate from the start";
    EXPECT_EQ(processor().latencyChangedCount, 0) << "the first application is silent";

    processor().setRequestedLatency(200);
    runSilentBlock();
    EXPECT_EQ(processor().getLatencySamples(), 120);
    runSilentBlock();
    EXPECT_EQ(processor().getLatencySamples(), 200);
    EXPECT_EQ(processor().latencyChangedCount, 1);
}

TEST_F(AudioProcessorBaseTest, WithoutPrepareTheFirstBlockLeavesTheLatencyAlone)
{
    // Without prepare, the first block still reports 0 and the request shows only after the second
    // block.
    processor().setRequestedLatency(64);
    runSilentBlock();
    EXPECT_EQ(processor().getLatencySamples(), 0);
    runSilentBlock();
    EXPECT_EQ(processor().getLatencySamples(), 64);
}

TEST_F(AudioProcessorBaseTest, AudioUnitOutputsCarryTheLatencyPadding)
{
    for (int channels : {2, 1})
    {
        SCOPED_TRACE(channels);
        // The wrapper type only affects fixtures built in this iteration, and the AsWrapper object
        // is destroyed at the end of each pass.
        const AsWrapper audioUnit{juce::AudioProcessor::wrapperType_AudioUnit};
        const auto buses =
            channels == 2 ? ProcessorFixture::stereoBuses() : ProcessorFixture::monoWithStereoSidechain();
        fixture.reset();
        fixture = std::make_unique<ProcessorFixture>(buses);
        // Rendering does nothing, so any change to the output comes from the base's one-sample
        // latency padding.
        processor().render = [](juce::AudioBuffer<float>&, int, int) {};
        processor().setRequestedLatency(15);
        fixture->prepare();
        // 15 / 44100 * 44100 truncates to 14; 16 survives.
        EXPECT_EQ(processor().getLatencySamples(), 16);
        EXPECT_EQ(processor().getLatencyPadding(), 1);

        // The mono layout takes three channels: one main channel plus the two sidechain channels.
        juce::AudioBuffer<float> buffer(channels == 2 ? 2 : 3, 8);
        buffer.clear();
        for (int i = 0; i < 8; ++i)
            buffer.setSample(0, i, static_cast<float>(i + 1));
        runBlock(buffer);
        // Channel 0 held 1..8 and comes out delayed by the one padding sample. Sample 0 becomes 0,
        // and sample 7 holds the former sample 6, which was 7.
        EXPECT_EQ(buffer.getSample(0, 0), 0.0f);
        EXPECT_EQ(buffer.getSample(0, 7), 7.0f);
    }
}

TEST_F(AudioProcessorBaseTest, OtherWrappersReportTheRequestUnchanged)
{
    // The default wrapper is Undefined, so 15 is reported as is and no padding sample is added.
    processor().setRequestedLatency(15);
    fixture->prepare();
    EXPECT_EQ(processor().getLatencySamples(), 15);
    EXPECT_EQ(processor().getLatencyPadding(), 0);
}

TEST_F(AudioProcessorBaseTest, InputPortsFollowTheBusesAndTheOutputPortIsWrittenBack)
{
    fixture = std::make_unique<ProcessorFixture>(ProcessorFixture::monoWithStereoSidechain());
    fixture->prepare();
    juce::AudioBuffer<float> buffer(3, 16);
    for (int channel = 0; channel < 3; ++channel)
        for (int i = 0; i < 16; ++i)
            buffer.setSample(channel, i, static_cast<float>(channel * 100 + i));

    // The read covers samples 4 to 11. Channel 0 fills the input's left port from 4.0, and its
    // right port with the same values, up to 11.0. Sidechain channels 1 and 2 start at 104 and
    // 204.
    processor().readInputPorts(buffer, 4, 8);
    auto& ports = *fixture->ports;
    EXPECT_TRUE(ports.input.varying);
    EXPECT_EQ(ports.input.left[0], 4.0f);
    EXPECT_EQ(ports.input.right[7], 11.0f) << "a mono bus feeds both channels";
    EXPECT_TRUE(ports.sidechain.varying);
    EXPECT_EQ(ports.sidechain.left[0], 104.0f);
    EXPECT_EQ(ports.sidechain.right[0], 204.0f);

    ports.output.setConstant(0.25f, 0.75f);
    // Only samples 4 to 11 of channel 0 take the constant left value. Sample 12 keeps 12, and
    // channel 1, the sidechain, keeps its input.
    processor().writeOutputPort(buffer, 4, 8);
    EXPECT_EQ(buffer.getSample(0, 4), 0.25f);
    EXPECT_EQ(buffer.getSample(0, 11), 0.25f);
    EXPECT_EQ(buffer.getSample(0, 12), 12.0f);
    EXPECT_EQ(buffer.getSample(1, 4), 104.0f) << "the sidechain is no output";
}

TEST_F(AudioProcessorBaseTest, WithoutASidechainBusTheSidechainPortIsSilent)
{
    fixture->prepare();
    auto& sidechain = fixture->ports->sidechain;
    // Stale content is put into the port first, so the test can show that reading clears it and
    // marks the port constant.
    sidechain.left[0] = 3.0f;
    sidechain.varying = true;
    juce::AudioBuffer<float> buffer(2, 16);
    buffer.clear();
    processor().readInputPorts(buffer, 0, 16);
    EXPECT_FALSE(sidechain.varying);
    EXPECT_EQ(sidechain.left[0], 0.0f);
}

TEST_F(AudioProcessorBaseTest, DenormalsAreFlushedWhileTheProductRenders)
{
    fixture->prepare();
    // The value is volatile so the multiplication happens at run time. The product 1e-40 lies
    // below float's smallest normal value, so it is flushed to 0 only if denormals are off during
    // render.
    volatile float tiny = 1e-30f;
    float product = 1.0f;
    processor().render = [&](juce::AudioBuffer<float>&, int, int) { product = tiny * 1e-10f; };
    runSilentBlock(16);
    EXPECT_EQ(product, 0.0f);
}

TEST_F(AudioProcessorBaseTest, AnEmptyBlockUpdatesTheTransportAndRendersNothing)
{
    fixture->prepare();
    // A zero-sample block renders no segment, yet the transport is still updated. With no play
    // head the tempo reads 1.0.
    runSilentBlock(0);
    EXPECT_TRUE(processor().segments.empty());
    EXPECT_EQ(fixture->audioMath->getBpm(), 1.0) << "no play head";
}

namespace
{
// Logs the ids of events 3 to 6 in the order the audio-side dispatcher hands them over.
class EventLog : public EventResponder
{
public:
    explicit EventLog(EventDispatcher& audioDispatcher) : EventResponder(audioDispatcher)
    {
        for (EventId id : {3, 4, 5, 6})
            subscribe(id);
    }
    void handleEvent(const Event& event) override { ids.push_back(event.getId()); }
    std::vector<EventId> ids;
};

class RecordingTask : public TaskQueue::Task
{
public:
    explicit RecordingTask(std::vector<std::string>& logToWrite) : log(logToWrite) {}
    void run() override { log.push_back("task"); }

private:
    std::vector<std::string>& log;
};

// Reports only the playing flag, so the test can start and stop the transport between blocks.
struct SwitchablePlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying(playing);
        return info;
    }
    bool playing = false;
};
} // namespace

TEST_F(AudioProcessorBaseTest, PrepareReleaseAndPlayStateChangesPostTheirEvents)
{
    EventLog events(*fixture->dispatcher);
    SwitchablePlayHead playHead;
    processor().setPlayHead(&playHead);
    fixture->prepare();
    runSilentBlock();
    playHead.playing = true;
    runSilentBlock();
    runSilentBlock();
    playHead.playing = false;
    runSilentBlock();
    processor().releaseResources();
    // One event for each action, in the order of the calls: prepare, playing starts, playing
    // stops, release. Repeated blocks without a change post nothing.
    EXPECT_EQ(events.ids, (std::vector<EventId>{4, 5, 6, 3}));
    processor().setPlayHead(nullptr);
}

TEST_F(AudioProcessorBaseTest, TheAudioQueueIsDrainedAfterTheMidiAndBeforeTheFirstSegment)
{
    fixture->prepare();
    fixture->audioQueue->post(new RecordingTask(processor().log));
    juce::MidiBuffer midi;
    midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), 0);
    juce::AudioBuffer<float> buffer(2, 16);
    buffer.clear();
    fixture->run(buffer, midi);
    // The log puts the queued task before the note's dispatch and before the first segment.
    EXPECT_EQ(processor().log, (std::vector<std::string>{"task", "on 60 127", "segment 0 16"}));
}

TEST_F(AudioProcessorBaseTest, TheTimerDrainsTheAudioQueueOnlyWhenNoBlockCameForMoreThan1200Ms)
{
    fixture->prepare();
    const auto queued = [this] { return fixture->audioQueue->getPendingCount(); };
    runSilentBlock();
    fixture->audioQueue->post(new RecordingTask(processor().log));
    processor().timerCallback();
    EXPECT_EQ(queued(), 1) << "a block came just now";

    // Backdates the last block start by 1201 ms, just past the 1200 ms threshold.
    processor().getBlockWatch().blockStarted(juce::Time::getMillisecondCounter() - 1201);
    processor().setNonRealtime(true);
    processor().timerCallback();
    EXPECT_EQ(queued(), 1) << "never while rendering offline";

    processor().setNonRealtime(false);
    {
        // The lock is held on this thread while the timer runs on another. join returns only
        // because the timer gives up on the lock rather than waiting for it.
        const juce::ScopedLock audioThreadBusy(processor().getCallbackLock());
        std::thread([this] { processor().timerCallback(); }).join();
    }
    EXPECT_EQ(queued(), 1) << "never waits for the callback lock";

    processor().timerCallback();
    EXPECT_EQ(queued(), 0);
    // After releaseResources the timer drains at once, even though a block ran just before.
    processor().releaseResources();
    fixture->audioQueue->post(new RecordingTask(processor().log));
    runSilentBlock();
    fixture->audioQueue->post(new RecordingTask(processor().log));
    processor().timerCallback();
    EXPECT_EQ(queued(), 0) << "right after the host released resources";
}

namespace
{
// JUCE's LV2 wrapper: a position only in the blocks that come with a position message.
struct MessagePlayHead : juce::AudioPlayHead
{
    // Hands out the pending message once and then leaves it empty, so later blocks see no
    // position. The member is mutable because getPosition is const.
    juce::Optional<PositionInfo> getPosition() const override { return std::exchange(message, {}); }

    void send(bool playing, double bpm, double ppq)
    {
        PositionInfo info;
        info.setIsPlaying(playing);
        info.setBpm(bpm);
        info.setPpqPosition(ppq);
        message = info;
    }

    mutable juce::Optional<PositionInfo> message;
};

class MessageTransport : public AudioProcessorBaseTest
{
protected:
    void build(juce::AudioProcessor::WrapperType type)
    {
        // The wrapper type stays set only during this statement block, long enough for the new
        // fixture's processor to pick it up.
        const AsWrapper wrapper(type);
        fixture = std::make_unique<ProcessorFixture>();
        processor().setPlayHead(&playHead);
        // A block of 480 samples at 48 kHz lasts 10 ms.
        fixture->prepare(48000.0, 480);
    }

    // The play head is a member and is destroyed before the base's fixture, so it is detached
    // here.
    ~MessageTransport() override { processor().setPlayHead(nullptr); }

    // Blocks of 480 samples at 48 kHz: a hundredth of a second each.
    void runBlocks(int count)
    {
        for (int i = 0; i < count; ++i)
            runSilentBlock(480);
    }

    const AudioMath& transport() const { return *fixture->audioMath; }

    MessagePlayHead playHead;
};
} // namespace

TEST_F(MessageTransport, UnderLv2TheLastPlayingPositionIsCarriedUntilTheNextMessage)
{
    build(juce::AudioProcessor::wrapperType_LV2);
    playHead.send(true, 120.0, 0.0);
    // 50 blocks are 0.5 s, which is one beat at 120 BPM, giving a ppq of 1.0. The last block
    // starts at 49 × 480 = 23520 samples, or 0.49 s, which is 0.98 beats.
    runBlocks(50);
    EXPECT_TRUE(transport().isPlaying());
    EXPECT_EQ(transport().getBpm(), 120.0);
    EXPECT_NEAR(transport().getPpqPosition(), 1.0, 1e-9);
    EXPECT_NEAR(transport().getPositionRing().at(-480), 0.98, 1e-9) << "the last block's first sample";

    playHead.send(true, 90.0, 4.0);
    // 100 blocks are 1 s, which at 90 BPM is 1.5 beats added to the new position 4.0.
    runBlocks(100);
    EXPECT_EQ(transport().getBpm(), 90.0) << "a changed tempo comes with the next message";
    EXPECT_NEAR(transport().getPpqPosition(), 5.5, 1e-9);

    // A stopped position is used for its own block only. After it the transport reads not playing,
    // with the default tempo of 1.0.
    playHead.send(false, 90.0, 5.5);
    runBlocks(2);
    EXPECT_FALSE(transport().isPlaying());
    EXPECT_EQ(transport().getBpm(), 1.0) << "a stopped transport is not carried";
}

TEST_F(MessageTransport, UnderLv2ResetAndPrepareDropTheCarriedPosition)
{
    build(juce::AudioProcessor::wrapperType_LV2);
    playHead.send(true, 120.0, 0.0);
    runBlocks(2);
    // Both reset and a fresh prepare drop the carried position, so the next block without a
    // message reads stopped.
    processor().reset();
    runBlocks(1);
    EXPECT_FALSE(transport().isPlaying());

    playHead.send(true, 120.0, 0.0);
    runBlocks(2);
    fixture->prepare(44100.0, 480);
    runBlocks(1);
    EXPECT_FALSE(transport().isPlaying());
}

TEST_F(MessageTransport, OtherWrappersReadOnlyWhatTheHostGives)
{
    // Under VST3 and under no wrapper, the position counts only in the block that received it.
    for (auto type : {juce::AudioProcessor::wrapperType_VST3, juce::AudioProcessor::wrapperType_Undefined})
    {
        build(type);
        playHead.send(true, 120.0, 0.0);
        runBlocks(1);
        EXPECT_TRUE(transport().isPlaying());
        runBlocks(1);
        EXPECT_FALSE(transport().isPlaying()) << type;
        EXPECT_EQ(transport().getBpm(), 1.0) << type;
    }
}
