#pragma once

#include <cstdint>

// A note event at a sample of the slice being processed. The same layout serves every producer
// (host MIDI, external MIDI, the audio-transient trigger).
struct NoteEvent
{
    enum Type : int32_t
    {
        noteOn = 0,
        noteOff = 1,
        allNotesOff = 3
    };

    enum Source : int32_t
    {
        hostMidi = 0,
        audioTrigger = 1
    };

    // What the dispatch at the event's sample receives.
    struct Data
    {
        int32_t type = noteOn;
        int32_t note = 0;
        int32_t velocity = 0;
        float value = 0.0f;
        int32_t source = hostMidi;
        int32_t reserved = -1;
    };

    int32_t position = 0;
    Data data;
};
