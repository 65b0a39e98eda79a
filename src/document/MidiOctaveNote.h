#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// The note within the octave of the note filter.
enum class MidiOctaveNote : std::int32_t
{
    C,
    CSharp,
    D,
    DSharp,
    E,
    F,
    FSharp,
    G,
    GSharp,
    A,
    ASharp,
    B
};

template <>
struct EnumValueCount<MidiOctaveNote> : std::integral_constant<int, 12>
{
};
