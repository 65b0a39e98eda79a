#pragma once

#include "document/MidiOctave.h"
#include "document/MidiOctaveNote.h"
#include "document/MidiState.h"

// The MIDI input filter of the document: device and channel, then a note filter. Octave 0 lets every
// note count; octave k > 0 with note n lets only MIDI note n + 12 * k - 12 count. Stored as
// "MidiState", like its base.
class MidiExtState final : public DescribedStateModel<MidiExtState, MidiState>
{
public:
    MidiExtState() = default;
    explicit MidiExtState(MidiChannel channel);

    static void buildClassDescriptor(StateClassBuilder<MidiExtState>& builder);

    EnumState<MidiOctave> inOctave{MidiOctave{}};
    EnumState<MidiOctaveNote> inNote{MidiOctaveNote{}};
};
