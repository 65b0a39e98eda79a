/*
 * A product builds on this layer by supplying renderSegment and, where needed, the three note
 * hooks. Events come either from processMidi or directly through addEvent as a NoteEventTarget.
 * The note filter, when enabled, narrows note events to a single note number.
 */
#pragma once

#include "audio/NoteEventList.h"
#include "audio/NoteEventTarget.h"
#include "instance/AudioProcessorBase.h"

// Turns MIDI notes into note events and splits every slice at them: each stretch between events is
// rendered as a segment and each event is dispatched at its exact sample.
class NoteReactiveProcessor : public AudioProcessorBase, public NoteEventTarget
{
public:
    using AudioProcessorBase::AudioProcessorBase;

    void reset() override;

    // A negative position is clamped to 0 before the event is added.
    void addEvent(const NoteEvent& event) override;
    void setNoteFilter(bool enabled, int note) override;

protected:
    void processMidi(juce::MidiBuffer& midi, int numSamples) override;
    void processSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                      int numSamples) override;
    void processSliceBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                              int numSamples) override;

    // Runs the value smoother over the segment, then renderSegment; an override that skips the
    // base version loses the smoothing.
    virtual void processSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                                int numSamples);
    virtual void renderSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                               int numSamples) = 0;
    virtual void noteOn(const NoteEvent::Data&) {}
    virtual void noteOff(const NoteEvent::Data&) {}
    virtual void allNotesOff() {}

private:
    // With the filter off every note passes; with it on, only noteFilterNote passes.
    bool passesNoteFilter(int note) const { return !noteFilterEnabled || note == noteFilterNote; }
    void addMidiEvent(int position, int type, int note, int velocity);
    void dispatch(const NoteEvent::Data& data);

    NoteEventList events;
    int noteFilterNote = 0;
    bool noteFilterEnabled = false;
};
