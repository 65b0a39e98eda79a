#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>

// MIDI notes the audio trigger sends to the host's MIDI output, one per accepted onset: notes waiting
// for their start and notes sounding until their end, both in fixed lists of 128. Positions count
// samples from the start of the current call.
class MidiOutNotes
{
public:
    static constexpr int capacity = 128;

    // False when the pending list is full (the onset then sends no note).
    bool schedule(int note, int position, int length, int velocity);

    // Sends the note-ons and note-offs that fall within the next `numSamples` samples into `midi` at
    // `sliceOffset` + position, and carries the rest over to the next call.
    void process(juce::MidiBuffer& midi, int sliceOffset, int numSamples);

    void setPositionOffset(int offset) { positionOffset = offset; }
    int getPositionOffset() const { return positionOffset; }
    int getPendingCount() const { return pendingCount; }
    int getSoundingCount() const { return soundingCount; }

private:
    struct Pending
    {
        int32_t note;
        int32_t position;
        int32_t length;
        uint8_t velocity;
    };

    struct Sounding
    {
        int32_t note;
        int32_t end;
    };

    void start(const Pending& note, juce::MidiBuffer& midi, int sliceOffset);
    void endSounding(juce::MidiBuffer& midi, int sliceOffset, int numSamples);
    void removeSounding(int index);

    std::array<Pending, capacity> pending{};
    int pendingCount = 0;
    std::array<Sounding, capacity> sounding{};
    int soundingCount = 0;
    int positionOffset = 0;
};
