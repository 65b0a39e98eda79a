/*
 * Sets the given channel; the device keeps its default, the host's MIDI.
 */
#include "document/MidiState.h"

MidiState::MidiState(MidiChannel channel) : inChannel(channel) {}
