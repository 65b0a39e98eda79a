#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// How the wave oscillator reads the rendered wave; the value 2 is read as Cubic.
enum class WaveOscQuality : std::int32_t
{
    // The nearest entry of the sample table.
    Nearest,
    // The cubic segment table.
    Cubic
};

template <>
struct EnumValueCount<WaveOscQuality> : std::integral_constant<int, 3>
{
};
