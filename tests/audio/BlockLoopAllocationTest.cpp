#include "ProcessorFixture.h"
#include "ProductInstance.h"
#include "instance/SharedObjects.h"
#include "state/WaveStateModel.h"
#include "support/AllocationCounter.h"
#include "support/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{
struct PlayingHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying(true);
        info.setBpm(128.0);
        info.setPpqPosition(ppq);
        return info;
    }
    double ppq = 0.0;
};
} // namespace

TEST(BlockLoopAllocation, NothingIsAllocatedAfterTheFirstBlock)
{
    ProcessorFixture fixture;
    fixture.prepare(48000.0, 1300);
    PlayingHead playHead;
    auto& processor = *fixture.processor;
    processor.setPlayHead(&playHead);
    processor.recording = false;
    processor.render = [](juce::AudioBuffer<float>& buffer, int offset, int numSamples)
    { buffer.applyGain(offset, numSamples, 0.5f); };
    float mix = 1.0f;
    Port<512, 1> mixPort;
    auto* smoother = fixture.smoothers->addValue(mix, mixPort, {-0.25f});

    juce::AudioBuffer<float> buffer(2, 1300);
    juce::MidiBuffer midi;
    for (int position : {0, 100, 100, 700, 1299})
        midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), position);
    midi.addEvent(juce::MidiMessage::controllerEvent(1, 123, 0), 900);
    const auto run = [&](int block)
    {
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill(buffer.getWritePointer(channel), 0.25f, 1300);
        playHead.ppq += 1300.0 / 48000.0 * 128.0 / 60.0;
        if (block % 4 == 0)
        {
            mix = 1.0f - mix;
            fixture.smoothers->activate(smoother);
        }
        // Long bypasses suspend the product; it resumes in between.
        fixture.run(buffer, midi, (block / 5) % 2 == 1);
    };

    run(0);
    const AllocationCounter counter;
    for (int block = 1; block < 40; ++block)
        run(block);
    EXPECT_EQ(counter.count(), 0);
    processor.setPlayHead(nullptr);
}

// A host that hands MIDI offsets past the block, many at a time: they are played within the block, so the
// pending events stay within one block's and the audio thread allocates nothing once they have room.
// Note-offs, which change nothing in the product: every note-on is a trigger, which the message side hears
// of.
TEST(BlockLoopAllocation, MidiPastTheBlockDoesNotPileUp)
{
    ProductInstance instance;
    instance.prepare(48000.0, 256);
    juce::MidiBuffer late;
    for (int k = 0; k < 10000; ++k)
        late.addEvent(juce::MidiMessage::noteOff(1, 60), 256 + k);
    juce::AudioBuffer<float> buffer(2, 256);
    // Silence sends no MIDI out: the same events go in with every block.
    const auto run = [&]
    {
        buffer.clear();
        instance.processor->processBlock(buffer, late);
        instance.playHead->advance(256);
    };

    run();
    const AllocationCounter counter;
    for (int block = 1; block < 40; ++block)
        run();
    EXPECT_EQ(counter.count(), 0);
}

namespace
{
using SpeedType = OscControllerBeatRetriggeredSpeedType;

// A second of stereo with a click every 12,000 samples, for the audio trigger to find.
juce::AudioBuffer<float> clicks(int length)
{
    juce::AudioBuffer<float> buffer(2, length);
    buffer.clear();
    for (int start = 1000; start + 200 < length; start += 12000)
        for (int i = 0; i < 200; ++i)
            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample(channel, start + i,
                                 0.9f * std::exp(-i / 40.0f) * ((i % 8) < 4 ? 1.0f : -1.0f));
    return buffer;
}

juce::MemoryBlock chunkWithSpeedType(SpeedType type)
{
    ProductInstance source;
    source.uiDocument().speedType.getModifier().setValue(type, StateUpdateContext{});
    juce::MemoryBlock chunk;
    source.processor->getStateInformation(chunk);
    return chunk;
}

// The host's audio thread: blocks of 256 samples under the callback lock, one per period at 48 kHz as a
// host's audio device asks for them, a MIDI note now and then, counting what it allocates and frees once
// the first blocks are done. Unpaced, it would post the message side more updates between two timer ticks
// than any host does, and empty the pools the product fills for real-time use.
class AudioThread
{
public:
    explicit AudioThread(ProductInstance& productInstance)
        : instance(productInstance), source(clicks(48000)), thread([this] { run(); })
    {
    }

    ~AudioThread()
    {
        streaming = false;
        thread.join();
    }

    bool waitForCounting() const
    {
        for (int i = 0; i < stretched(5000) && !counting; ++i)
            juce::Thread::sleep(1);
        return counting;
    }

    std::atomic<int> allocations{0};
    std::atomic<int> frees{0};
    std::atomic<int> blocks{0};

private:
    void run()
    {
        juce::AudioBuffer<float> buffer(2, 256);
        juce::MidiBuffer midi;
        midi.ensureSize(64);
        for (int block = 0; block < 8; ++block)
            process(buffer, midi, block);
        const AllocationCounter counter;
        counting = true;
        auto deadline = Clock::now();
        for (int block = 8; streaming; ++block)
        {
            process(buffer, midi, block);
            allocations = counter.count();
            frees = counter.releases();
            ++blocks;
            // A device that missed its period asks for the next block at once, not for the ones it missed.
            deadline = std::max(deadline + period, Clock::now());
            std::this_thread::sleep_until(deadline);
        }
    }

    void process(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int block)
    {
        const int offset = (block * 256) % (source.getNumSamples() - 256);
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom(channel, 0, source, channel, offset, 256);
        midi.clear();
        if (block % 16 == 0)
            midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), 17);
        if (block % 16 == 8)
            midi.addEvent(juce::MidiMessage::noteOff(1, 60), 17);
        const juce::ScopedLock lock(instance.processor->getCallbackLock());
        instance.processor->processBlock(buffer, midi);
        instance.playHead->advance(256);
    }

    using Clock = std::chrono::steady_clock;
    static constexpr auto period = std::chrono::microseconds(256 * 1000000 / 48000);

    ProductInstance& instance;
    juce::AudioBuffer<float> source;
    std::atomic<bool> streaming{true};
    std::atomic<bool> counting{false};
    std::thread thread;
};
} // namespace

// What the host does while audio streams, from the message thread: wave edits, host parameters, saves and
// loads, and the editor's changes of the trigger settings; the audio thread allocates and frees nothing
// meanwhile.
TEST(BlockLoopAllocation, TheProductAllocatesNothingOnTheAudioThreadWhileTheHostEditsSavesAndLoads)
{
    auto const loads = std::vector<juce::MemoryBlock>{chunkWithSpeedType(SpeedType::AudioLoop),
                                                      chunkWithSpeedType(SpeedType::MidiLoop)};
    ProductInstance instance;
    instance.prepare(48000.0, 256);
    auto& triggerSettings =
        instance.services().getService<SharedObjects>(ServiceDomain::shared).triggerSettings;
    triggerSettings.useSidechain.getModifier().setValue(false, StateUpdateContext{});
    instance.processor->setStateInformation(loads[0].getData(), static_cast<int>(loads[0].getSize()));
    AudioThread audio(instance);
    ASSERT_TRUE(audio.waitForCounting());

    // At least 40 rounds, while at least 100 blocks stream.
    auto& document = instance.uiDocument();
    for (int round = 0; round < 40 || audio.blocks <= 100; ++round)
    {
        auto const wave = static_cast<Defs::WaveId>(round % 16);
        float const level = round % 2 == 0 ? 0.5f : -0.5f;
        WaveStateModel::Data::createFrom(
            document.waves[wave], {{0, level, 1}, {4096, -level, 2}, {8192, level, 1}}, StateUpdateContext{});
        instance.parameter(3).setValue(static_cast<float>(round % 16) / 15.0f);
        instance.parameter(11).setValue(static_cast<float>(round % 5) / 4.0f);
        triggerSettings.threshold.getModifier().setValue(round % 2 == 0 ? 0.05f : 0.1f, StateUpdateContext{});
        triggerSettings.midiOutNote.getModifier().setValue(round % 3, StateUpdateContext{});
        juce::MemoryBlock chunk;
        instance.processor->getStateInformation(chunk);
        if (round % 10 == 5)
        {
            auto const& load = loads[static_cast<size_t>(round / 10 % 2)];
            instance.processor->setStateInformation(load.getData(), static_cast<int>(load.getSize()));
        }
        instance.tick();
        juce::Thread::sleep(2);
    }

    EXPECT_GT(audio.blocks, 100);
    EXPECT_EQ(audio.allocations, 0);
    EXPECT_EQ(audio.frees, 0);
}
