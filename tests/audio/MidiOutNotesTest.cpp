/*
 * Checks MidiOutNotes, which holds scheduled notes and writes into a MIDI buffer the note-ons and
 * note-offs that fall in each processed block, shifted by an output offset. The tests cover notes
 * carried into a later call, a repeated note ending the one still sounding, the bounded pending
 * list, velocity clamping and the position offset.
 */
#include "audio/MidiOutNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Renders each message as "on" or "off", its note number and its sample position, so whole buffers
// compare as string lists.
std::vector<std::string> messagesOf(const juce::MidiBuffer& midi)
{
    std::vector<std::string> result;
    for (const auto metadata : midi)
    {
        const auto message = metadata.getMessage();
        result.push_back(std::string(message.isNoteOn() ? "on " : "off ") +
                         std::to_string(message.getNoteNumber()) + " @" +
                         std::to_string(metadata.samplePosition));
    }
    return result;
}
} // namespace

TEST(MidiOutNotesTest, StartsAndEndsNotesAtTheirSamples)
{
    MidiOutNotes notes;
    juce::MidiBuffer midi;
    notes.schedule(60, 100, 50, 90);
    // Positions are shifted by the second argument: start 100 lands at 612, and its end at 100 +
    // 50 + 512 = 662, both inside the 512-sample block.
    notes.process(midi, 512, 512);
    EXPECT_EQ(messagesOf(midi), (std::vector<std::string>{"on 60 @612", "off 60 @662"}));
    EXPECT_EQ(notes.getSoundingCount(), 0);
}

TEST(MidiOutNotesTest, ANoteOnTheLastSampleStartsAtTheNextCall)
{
    MidiOutNotes notes;
    juce::MidiBuffer midi;
    notes.schedule(60, 512, 4410, 90);
    // Start 512 lies past this block's samples 0 to 511, so nothing comes out until the next call,
    // which emits it at that block's first sample shifted by 512.
    notes.process(midi, 0, 512);
    EXPECT_TRUE(midi.isEmpty());
    notes.process(midi, 512, 512);
    EXPECT_EQ(messagesOf(midi), (std::vector<std::string>{"on 60 @512"}));
}

TEST(MidiOutNotesTest, ARepeatedNoteEndsTheSoundingOneAtTheNewStart)
{
    MidiOutNotes notes;
    juce::MidiBuffer midi;
    notes.schedule(60, 10, 4410, 90);
    notes.schedule(60, 300, 4410, 90);
    notes.process(midi, 0, 512);
    // The second start at 300 first ends the sounding note 60, then starts it again; its
    // 4410-sample length leaves it sounding after the block.
    EXPECT_EQ(messagesOf(midi), (std::vector<std::string>{"on 60 @10", "off 60 @300", "on 60 @300"}));
    EXPECT_EQ(notes.getSoundingCount(), 1);
}

TEST(MidiOutNotesTest, AFullPendingListRefusesFurtherNotes)
{
    MidiOutNotes notes;
    for (int i = 0; i < MidiOutNotes::capacity; ++i)
        EXPECT_TRUE(notes.schedule(i, 100, 100, 100));
    EXPECT_FALSE(notes.schedule(0, 100, 100, 100));

    juce::MidiBuffer midi;
    notes.process(midi, 0, 512);
    EXPECT_TRUE(notes.schedule(0, 600, 100, 100)) << "room again once notes started";
}

TEST(MidiOutNotesTest, VelocityIsKeptWithinOneTo127AndTheOffsetMovesNewNotes)
{
    MidiOutNotes notes;
    juce::MidiBuffer midi;
    notes.setPositionOffset(5);
    notes.schedule(60, 10, 100, 0);
    notes.schedule(61, 10, 100, 300);
    notes.process(midi, 0, 512);
    std::vector<int> velocities;
    std::vector<int> positions;
    for (const auto metadata : midi)
        if (metadata.getMessage().isNoteOn())
        {
            velocities.push_back(metadata.getMessage().getVelocity());
            positions.push_back(metadata.samplePosition);
        }
    EXPECT_EQ(velocities, (std::vector<int>{1, 127}));
    EXPECT_EQ(positions, (std::vector<int>{15, 15}));
}
