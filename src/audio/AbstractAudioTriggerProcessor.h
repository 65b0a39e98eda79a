#pragma once

#include "shell/Service.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>

// The audio-transient trigger as the product processor sees it: per slice it turns transients of the
// main or sidechain input into note-on events and optional MIDI notes.
class AbstractAudioTriggerProcessor : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AbstractAudioTriggerProcessor)

    // The detection window: every trigger is reported this many samples after its transient.
    virtual uint32_t getLatencySamples() const = 0;
    virtual uint32_t getLookAheadSamples() const = 0;
    // Added to the position of every MIDI note scheduled from now on.
    virtual void setMidiOutOffset(int offset) = 0;
    // One slice of at most 512 samples starting at `sliceOffset` within the host block, after the slice
    // has been copied into the ports. MIDI notes go into `hostMidi` at their block positions.
    virtual void process(juce::MidiBuffer& hostMidi, int sliceOffset, int numSamples) = 0;
    // Clears all detection state; scheduled MIDI notes stay.
    virtual void reset() = 0;
    virtual void prepare(double sampleRate) = 0;
};
