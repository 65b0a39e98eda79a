/*
 * Runs a voice between the fixture's input and output ports under a host playing at 120 bpm. The
 * tests check that a host-synced loop repeats with the tempo, and that each speed mode gives the
 * same output whatever host block size feeds it. Each Instance builds its own fixture, states and
 * voice. play feeds a steady input of 1 in host blocks, placing note-ons at absolute sample
 * positions.
 */
#include "ProcessorFixture.h"
#include "TestWave.h"
#include "audio/ToneTovrel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double sampleRate = 44100.0;

// Reports playing at 120 bpm from the ppq position that play sets before each block.
struct PlayingHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying(true);
        info.setBpm(120.0);
        info.setPpqPosition(ppq);
        return info;
    }
    double ppq = 0.0;
};

// The product's segment chain reduced to the voice: input port, voice, output port; notes restart it.
struct Instance
{
    explicit Instance(int speed)
    {
        // Speed 0 is host sync; 1 and 2 are the note-restarted loop and one-shot, as the
        // block-size test labels them.
        speedType.getModifier().setValue(static_cast<OscControllerBeatRetriggeredSpeedType>(speed),
                                         StateUpdateContext{});
        mix.setConstant(1.0f);
        auto& processor = *fixture.processor;
        processor.recording = false;
        processor.setPlayHead(&head);
        // Each rendered span reads the input ports, runs the voice over that many samples and
        // writes the output port, at the span's offset in the host buffer.
        processor.render = [this, &processor](juce::AudioBuffer<float>& buffer, int offset, int numSamples)
        {
            processor.readInputPorts(buffer, offset, numSamples);
            voice.process(numSamples);
            processor.writeOutputPort(buffer, offset, numSamples);
        };
        processor.onNoteOn = [this](const NoteEvent::Data& event) { voice.noteOn(event); };
    }

    // Plays `total` samples of a steady input in host blocks of `blockSize`, with note-ons at the
    // given absolute samples; returns the left output.
    std::vector<float> play(int total, int blockSize, const std::vector<int>& notes)
    {
        fixture.prepare(sampleRate, blockSize);
        std::vector<float> out;
        juce::AudioBuffer<float> buffer(2, blockSize);
        for (int start = 0; start < total; start += blockSize)
        {
            // The last block may be short: 100000 samples in blocks of 512 end with one of 160,
            // and in blocks of 4096 with one of 1696.
            const int n = std::min(blockSize, total - start);
            buffer.setSize(2, n, false, false, true);
            for (int channel = 0; channel < 2; ++channel)
                juce::FloatVectorOperations::fill(buffer.getWritePointer(channel), 1.0f, n);
            juce::MidiBuffer midi;
            for (int note : notes)
                if (note >= start && note < start + n)
                    midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), note - start);
            // At 120 bpm a second holds two quarter notes, so ppq is seconds times 2; a block
            // starting at sample 22050 gets ppq 1.0.
            head.ppq = start * 2.0 / sampleRate;
            fixture.run(buffer, midi);
            out.insert(out.end(), buffer.getReadPointer(0), buffer.getReadPointer(0) + n);
        }
        return out;
    }

    ProcessorFixture fixture;
    PlayingHead head;
    Port<512, 1> modulation;
    Port<512, 1> mix;
    Port<512, 1> bandFrequency;
    EnumState<Defs::LfoLength> loopLength{Defs::LfoLength::Quarter};
    EnumState<OscControllerBeatRetriggeredSpeedType> speedType{
        OscControllerBeatRetriggeredSpeedType::HostSync};
    BoolState smoothing{true};
    BoolState bandOn{false};
    BoolState bandSolo{false};
    BoolState indicator{false};
    FloatState endPhase{1.0f};
    TestWave wave{{{0, -1.0f, hard}, {2000, 1.0f, soft}, {8192, -1.0f, hard}}};
    EnumState<WaveOscQuality> quality{WaveOscQuality::Cubic};
    // Declared last, so every fixture port and state it takes is constructed before it, and the
    // constructor body can hand it to the render callback.
    ToneTovrel voice{fixture.provider,
                     {quality, fixture.ports->input, modulation, mix, bandFrequency, fixture.ports->output,
                      loopLength, speedType, smoothing, bandOn, bandSolo, indicator, wave.data, endPhase}};
};
} // namespace

TEST(ModulationBlockLoop, HostSyncedLoopFollowsTheTempo)
{
    Instance instance(0);
    const auto out = instance.play(3 * 22050, 512, {});
    // 120 bpm, a quarter note per cycle: 2 Hz, starting at the cycle's start with the host at 0.
    EXPECT_NEAR(out[0], TovrelModulation::gain(-1.0f, 1.0f), 1e-6f);
    // One cycle is 22050 samples at 44100 Hz, so each sample must match the one a cycle later.
    for (std::size_t i = 0; i + 22050 < out.size(); ++i)
        ASSERT_NEAR(out[i], out[i + 22050], 1e-4f) << i;
    const auto peak = std::max_element(out.begin(), out.begin() + 22050) - out.begin();
    // The expected peak is 22050 * 16192 / 49152, about 7264 samples into the cycle, allowed
    // within 30 samples.
    EXPECT_NEAR(static_cast<double>(peak), 22050.0 * (0 + 4 * 2000 + 8192) / 6 / 8192, 30.0);
}

TEST(ModulationBlockLoop, OutputDoesNotDependOnTheHostBlockSize)
{
    struct Case
    {
        const char* name;
        int speedType;
        std::vector<int> notes;
    };
    for (const auto& c :
         {Case{"host synced", 0, {}}, Case{"MIDI loop, smoothed", 1, {10000, 30011, 30100, 77777}},
          Case{"MIDI one-shot, smoothed", 2, {5000, 60000, 60001}}})
    {
        SCOPED_TRACE(c.name);
        // A fresh Instance for every run keeps state from one block size out of the next; the
        // close note pairs 30011 and 30100, and 60000 and 60001, restart the voice within a short
        // span.
        const auto reference = Instance(c.speedType).play(100000, 512, c.notes);
        for (int blockSize : {64, 1000, 4096})
        {
            SCOPED_TRACE(blockSize);
            const auto out = Instance(c.speedType).play(100000, blockSize, c.notes);
            ASSERT_EQ(out.size(), reference.size());
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], reference[i], 1e-5f) << i;
        }
    }
}
