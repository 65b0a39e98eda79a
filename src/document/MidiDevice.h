#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// The MIDI input of the note filter: the host's MIDI, or the system's MIDI input source 1 to 256.
enum class MidiDevice : std::int32_t
{
    DirectFromDaw
};

template <>
struct EnumValueCount<MidiDevice> : std::integral_constant<int, 257>
{
};
