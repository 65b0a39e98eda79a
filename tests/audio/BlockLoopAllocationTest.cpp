#include "ProcessorFixture.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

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
