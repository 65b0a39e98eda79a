/*
 * Reads note on, note off and controller 123 from each block's MIDI into an event list, filtered
 * by note when the filter is on. Each slice is then rendered in segments cut at event positions,
 * with the events at each position dispatched to the note hooks. audioMath is advanced by each
 * segment inside the slice and rewound at the end, because the block loop advances it by the whole
 * slice.
 */
#include "instance/NoteReactiveProcessor.h"

#include "audio/AbstractValueSmootherProcessor.h"
#include "audio/AudioMath.h"

#include <algorithm>

void NoteReactiveProcessor::reset()
{
    AudioProcessorBase::reset();
    // Clearing the list keeps events queued before a reset from playing after it.
    events.clear();
}

void NoteReactiveProcessor::addEvent(const NoteEvent& event)
{
    // A host may hand MIDI with a negative offset; it belongs to the block's first sample.
    NoteEvent e = event;
    e.position = std::max(0, e.position);
    events.add(e);
}

void NoteReactiveProcessor::setNoteFilter(bool enabled, int note)
{
    noteFilterEnabled = enabled;
    noteFilterNote = note;
}

void NoteReactiveProcessor::processMidi(juce::MidiBuffer& midi, int numSamples)
{
    // A host may hand events past the block; like a late event they play at its last sample, so that every
    // block consumes its own events and none pile up.
    const int lastSample = std::max(0, numSamples - 1);
    // Raw bytes: reading a juce::MidiMessage could allocate for long system-exclusive messages.
    for (const auto metadata : midi)
    {
        // Messages shorter than three bytes carry no note and velocity and are skipped.
        if (metadata.numBytes < 3)
            continue;
        const int status = metadata.data[0] & 0xF0;
        const int data1 = metadata.data[1];
        const int data2 = metadata.data[2];
        const bool isNoteOn = status == 0x90 && data2 > 0;
        // A note on with velocity 0 counts as a note off, as MIDI defines it.
        const bool isNoteOff = status == 0x80 || (status == 0x90 && data2 == 0);
        // With numSamples 256, lastSample is 255, so an event at 300 plays at 255.
        const int position = std::min(metadata.samplePosition, lastSample);
        // The note filter applies only to note events; controller 123 passes whatever the filter
        // is set to.
        if (isNoteOff && passesNoteFilter(data1))
            addMidiEvent(position, NoteEvent::noteOff, data1, 0);
        else if (isNoteOn && passesNoteFilter(data1))
            addMidiEvent(position, NoteEvent::noteOn, data1, data2);
        else if (status == 0xB0 && data1 == 123)
            addMidiEvent(position, NoteEvent::allNotesOff, 0, 0);
    }
}

void NoteReactiveProcessor::addMidiEvent(int position, int type, int note, int velocity)
{
    NoteEvent e;
    e.position = position;
    e.data.type = type;
    e.data.note = note;
    e.data.velocity = velocity;
    addEvent(e);
}

void NoteReactiveProcessor::processSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                                         int numSamples)
{
    int last = 0;
    int index = 0;
    // Example: events at 0, 0 and 100 in a 256-sample slice at offset 512. Both events at 0 are
    // dispatched with no segment before them. Then a segment 512..611 plays, audioMath advances by
    // 100 and the event at 100 is dispatched. The last segment covers 612..767, and audioMath is
    // rewound by 100.
    while (index < events.size() && events[index].position < numSamples)
    {
        const int position = events[index].position;
        if (position > last)
        {
            processSegment(buffer, midi, offset + last, position - last);
            audioMath->advance(position - last);
        }
        // All events that share a position are dispatched together before the next segment.
        for (; index < events.size() && events[index].position == position; ++index)
            dispatch(events[index].data);
        last = position;
    }
    processSegment(buffer, midi, offset + last, numSamples - last);
    // The block loop advances by the whole slice afterwards.
    if (last > 0)
        audioMath->advance(-last);
    events.consume(numSamples);
}

void NoteReactiveProcessor::dispatch(const NoteEvent::Data& data)
{
    switch (data.type)
    {
    case NoteEvent::noteOn:
        noteOn(data);
        break;
    case NoteEvent::noteOff:
        noteOff(data);
        break;
    case NoteEvent::allNotesOff:
        allNotesOff();
        break;
    default:
        break;
    }
}

void NoteReactiveProcessor::processSliceBypassed(juce::AudioBuffer<float>&, juce::MidiBuffer&, int,
                                                 int numSamples)
{
    // Events in a bypassed slice are consumed without being dispatched, so none stay behind for
    // later slices.
    events.consume(numSamples);
}

void NoteReactiveProcessor::processSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                                           int offset, int numSamples)
{
    // The smoother is optional; when present it moves on by each segment's length before that
    // segment is rendered.
    if (valueSmootherProcessor != nullptr)
        valueSmootherProcessor->process(numSamples);
    renderSegment(buffer, midi, offset, numSamples);
}
