/*
 * Tests how the note-reactive processor cuts a block into segments and dispatches note events at
 * their exact samples. Segments are at most 512 samples long. A segment also ends at each event
 * that gets through the note filter, and events are dispatched before the segment that starts at
 * their sample. The processor under test logs each dispatched event and each segment as it
 * renders. runBlock clears that log before every block and returns what one block wrote.
 */
#include "audio/ProcessorFixture.h"

#include <gtest/gtest.h>

namespace
{
using Log = std::vector<std::string>;

class NoteReactiveProcessorTest : public ::testing::Test
{
protected:
    // Every test starts from a prepared fixture.
    NoteReactiveProcessorTest() { fixture.prepare(); }

    Log runBlock(int numSamples, juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> buffer(2, numSamples);
        buffer.clear();
        processor().log.clear();
        fixture.run(buffer, midi);
        return processor().log;
    }

    RecordingProcessor& processor() { return *fixture.processor; }

    // Builds a MIDI buffer from pairs of sample position and message.
    static juce::MidiBuffer notes(std::initializer_list<std::pair<int, juce::MidiMessage>> messages)
    {
        juce::MidiBuffer midi;
        for (const auto& [position, message] : messages)
            midi.addEvent(message, position);
        return midi;
    }

    ProcessorFixture fixture;
};

using juce::MidiMessage;
} // namespace

TEST_F(NoteReactiveProcessorTest, ABlockOf1300SamplesRunsSlicesOf512And512And276)
{
    // The block is cut at 512 and 1024, giving 512 + 512 + 276 = 1300 samples. An empty block logs
    // nothing.
    EXPECT_EQ(runBlock(1300), (Log{"segment 0 512", "segment 512 512", "segment 1024 276"}));
    EXPECT_EQ(runBlock(0), Log{});
}

TEST_F(NoteReactiveProcessorTest, EventsAreDispatchedAtTheirExactSample)
{
    const auto midi = notes({{100, MidiMessage::noteOn(1, 60, 0.5f)},
                             {100, MidiMessage::noteOn(2, 62, 0.5f)},
                             {0, MidiMessage::noteOn(1, 48, 1.0f)},
                             {700, MidiMessage::noteOff(1, 60)},
                             {1200, MidiMessage::noteOn(1, 61, 0.0f)},
                             {1250, MidiMessage::controllerEvent(5, 123, 0)},
                             {1260, MidiMessage::controllerEvent(1, 7, 100)}});
    // 700 lies at 188 of the second slice; 1200 and 1250 at 176 and 226 of the third.
    EXPECT_EQ(runBlock(1300, midi),
              (Log{"on 48 127", "segment 0 100", "on 60 64", "on 62 64", "segment 100 412", "segment 512 188",
                   "off 60", "segment 700 324", "segment 1024 176", "off 61", "segment 1200 50", "all off",
                   "segment 1250 50"}));
}

TEST_F(NoteReactiveProcessorTest, TheNoteFilterPassesOneNoteAndAlwaysAllNotesOff)
{
    // Only note 48 passes. Note 60's on and off are dropped without cutting a segment, but the
    // all-notes-off at 30 still cuts one.
    processor().setNoteFilter(true, 48);
    const auto midi = notes({{10, MidiMessage::noteOn(1, 60, 1.0f)},
                             {20, MidiMessage::noteOn(1, 48, 1.0f)},
                             {30, MidiMessage::allNotesOff(3)},
                             {40, MidiMessage::noteOff(1, 60)}});
    EXPECT_EQ(runBlock(64, midi),
              (Log{"segment 0 20", "on 48 127", "segment 20 10", "all off", "segment 30 34"}));
}

TEST_F(NoteReactiveProcessorTest, EventsBeyondTheBlockWaitForTheirBlock)
{
    NoteEvent late;
    late.position = 600;
    late.data.note = 70;
    // A position of 600 lies past the 512-sample block, so the event waits. In the next block it
    // plays at 600 − 512 = 88, with the velocity 0 left in the NoteEvent.
    processor().addEvent(late);
    EXPECT_EQ(runBlock(512), (Log{"segment 0 512"}));
    EXPECT_EQ(runBlock(512), (Log{"segment 0 88", "on 70 0", "segment 88 424"}));
}

// Hosts may hand offsets past the block: such events play at its last sample, in the order they came, and
// leave nothing for the next block.
TEST_F(NoteReactiveProcessorTest, MidiPastTheBlockPlaysAtItsLastSample)
{
    const auto midi = notes({{511, MidiMessage::noteOn(1, 48, 1.0f)},
                             {600, MidiMessage::noteOn(1, 60, 1.0f)},
                             {1 << 30, MidiMessage::noteOff(1, 48)}});
    // Positions 600 and 1 << 30 both fall back to sample 511. They play there after the note at
    // 511, in the order they were added, and the next block is clean.
    EXPECT_EQ(runBlock(512, midi),
              (Log{"segment 0 511", "on 48 127", "on 60 127", "off 48", "segment 511 1"}));
    EXPECT_EQ(runBlock(512), (Log{"segment 0 512"}));
}

TEST_F(NoteReactiveProcessorTest, EachSegmentSeesTheTransportAtItsFirstSample)
{
    juce::AudioPlayHead::PositionInfo info;
    info.setIsPlaying(true);
    info.setBpm(120.0);
    info.setPpqPosition(4.0);
    struct : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return info; }
        PositionInfo info;
    } playHead;
    playHead.info = info;
    processor().setPlayHead(&playHead);

    runBlock(600, notes({{100, MidiMessage::noteOn(1, 60, 1.0f)}, {550, MidiMessage::noteOn(1, 60, 1.0f)}}));
    // At 120 BPM there are 2 beats per second, so each sample at 44.1 kHz adds 2/44100 beats.
    const double perSample = 2.0 / 44100.0;
    const auto& segments = processor().segments;
    // The block gives four segments starting at 0, 100, 512 and 550: cuts at the two notes and at
    // the 512-sample limit.
    ASSERT_EQ(segments.size(), 4u);
    for (const auto& segment : segments)
        EXPECT_NEAR(segment.ppq, 4.0 + segment.offset * perSample, 1e-12) << segment.offset;
    // After the block, the transport and the newest ring entry both stand at the position of
    // sample 600.
    EXPECT_NEAR(fixture.audioMath->getPpqPosition(), 4.0 + 600 * perSample, 1e-12);
    EXPECT_NEAR(fixture.audioMath->getPositionRing().at(0), 4.0 + 600 * perSample, 1e-12);
    processor().setPlayHead(nullptr);
}

TEST_F(NoteReactiveProcessorTest, ResetDropsPendingEvents)
{
    NoteEvent late;
    late.position = 600;
    processor().addEvent(late);
    // The event pending at 600 is dropped by reset. The second block, where it would have played
    // at 88, shows nothing.
    processor().reset();
    runBlock(512);
    EXPECT_EQ(runBlock(512), (Log{"segment 0 512"}));
}
