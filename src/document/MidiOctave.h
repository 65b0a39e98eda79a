#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// The octave of the note filter: every note, or octave -1 to 9 as the values 1 to 11.
enum class MidiOctave : std::int32_t
{
    AllNotes
};

template <>
struct EnumValueCount<MidiOctave> : std::integral_constant<int, 12>
{
};
