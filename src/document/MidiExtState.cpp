/*
 * Describes the extended MIDI filter: consumeToSubclassDescriptor lists the base's inDevice and
 * inChannel first, then inOctave and inNote follow.
 */
#include "document/MidiExtState.h"

MidiExtState::MidiExtState(MidiChannel channel) : DescribedStateModel(channel) {}

void MidiExtState::buildClassDescriptor(StateClassBuilder<MidiExtState>& builder)
{
    builder.consumeToSubclassDescriptor<MidiState>()
        .addMember("inOctave", &MidiExtState::inOctave)
        .addMember("inNote", &MidiExtState::inNote);
}
