/*
 * Keeps two fixed lists in step with the blocks. schedule adds a pending note at position plus the
 * offset, and process starts the notes due within the block and then ends the sounding notes due
 * there. Every remaining position is shifted back by the block length, so the next call counts
 * from its own start.
 */
#include "audio/MidiOutNotes.h"

#include <algorithm>

namespace
{
void addNoteMessage(juce::MidiBuffer& midi, int status, int note, int velocity, int position)
{
    // The note is masked to seven bits; the velocity goes out as given, and note-offs pass 0.
    const juce::uint8 bytes[3]{static_cast<juce::uint8>(status), static_cast<juce::uint8>(note & 0x7F),
                               static_cast<juce::uint8>(velocity)};
    midi.addEvent(bytes, 3, position);
}
} // namespace

bool MidiOutNotes::schedule(int note, int position, int length, int velocity)
{
    if (pendingCount >= capacity)
        return false;
    // Velocity is clamped to 1..127 because a note-on with velocity 0 would be read as a note-off.
    pending[static_cast<size_t>(pendingCount++)] = {note, position + positionOffset, length,
                                                    static_cast<uint8_t>(std::clamp(velocity, 1, 127))};
    return true;
}

void MidiOutNotes::process(juce::MidiBuffer& midi, int sliceOffset, int numSamples)
{
    int kept = 0;
    for (int i = 0; i < pendingCount; ++i)
    {
        auto note = pending[static_cast<size_t>(i)];
        // A note at numSamples or later belongs to a later call: position 700 in a 512-sample
        // block stays pending at 188.
        if (note.position >= numSamples)
        {
            note.position -= numSamples;
            pending[static_cast<size_t>(kept++)] = note;
        }
        else
        {
            start(note, midi, sliceOffset);
        }
    }
    pendingCount = kept;
    endSounding(midi, sliceOffset, numSamples);
}

void MidiOutNotes::start(const Pending& note, juce::MidiBuffer& midi, int sliceOffset)
{
    // A note already sounding is ended first, so that note-on and note-off pairs never overlap.
    for (int i = 0; i < soundingCount; ++i)
    {
        const auto& playing = sounding[static_cast<size_t>(i)];
        if (playing.note == note.note)
        {
            // The early note-off falls at whichever comes first, the new start or the old note's
            // end.
            addNoteMessage(midi, 0x80, note.note, 0, sliceOffset + std::min(note.position, playing.end));
            removeSounding(i);
            break;
        }
    }
    addNoteMessage(midi, 0x90, note.note, std::min<int>(note.velocity, 127), sliceOffset + note.position);
    // When the sounding list is full, the note-on still goes out but this list sends no note-off
    // for it.
    if (soundingCount < capacity)
        sounding[static_cast<size_t>(soundingCount++)] = {note.note, note.position + note.length};
}

void MidiOutNotes::endSounding(juce::MidiBuffer& midi, int sliceOffset, int numSamples)
{
    int kept = 0;
    for (int i = 0; i < soundingCount; ++i)
    {
        auto note = sounding[static_cast<size_t>(i)];
        if (note.end >= numSamples)
        {
            note.end -= numSamples;
            sounding[static_cast<size_t>(kept++)] = note;
        }
        else
        {
            addNoteMessage(midi, 0x80, note.note, 0, sliceOffset + note.end);
        }
    }
    soundingCount = kept;
}

void MidiOutNotes::removeSounding(int index)
{
    // Shifts the later entries down by one, keeping their order.
    std::move(sounding.begin() + index + 1, sounding.begin() + soundingCount, sounding.begin() + index);
    --soundingCount;
}
