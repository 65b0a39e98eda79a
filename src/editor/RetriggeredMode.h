#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>
#include <type_traits>

// The retrigger selector's choice over the document's speed type.
enum class RetriggeredMode : std::int32_t
{
    Audio, // speed types 3 and 4
    Midi,  // speed types 1 and 2
    Sync   // speed type 0
};

template <>
struct EnumValueCount<RetriggeredMode> : std::integral_constant<int, 3>
{
};
