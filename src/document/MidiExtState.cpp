#include "document/MidiExtState.h"

MidiExtState::MidiExtState(MidiChannel channel) : DescribedStateModel(channel) {}

void MidiExtState::buildClassDescriptor(StateClassBuilder<MidiExtState>& builder)
{
    MidiState::buildClassDescriptor(builder);
    builder.member("inOctave", &MidiExtState::inOctave).member("inNote", &MidiExtState::inNote);
}
