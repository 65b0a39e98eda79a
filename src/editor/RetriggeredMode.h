#pragma once

#include "state/EnumValueCount.h"

#include <type_traits>

// The retrigger selector's choice over the document's speed type: what restarts the wave.
enum class RetriggeredMode : int
{
    AUDIO = 0, // speed types 3 and 4
    MIDI = 1,  // speed types 1 and 2
    SYNC = 2   // speed type 0
};

template <>
struct EnumValueCount<RetriggeredMode> : std::integral_constant<int, 3>
{
};
