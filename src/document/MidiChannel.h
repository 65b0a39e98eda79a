#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// The MIDI channel of the note filter: every channel, or channel 1 to 16.
enum class MidiChannel : std::int32_t
{
    AllChannels
};

template <>
struct EnumValueCount<MidiChannel> : std::integral_constant<int, 17>
{
};
