#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// How the oscilloscope shows its channels.
enum class OscilloscopeViewMode : std::int32_t
{
    Stereo,
    Combined,
    Magnitude,
    Auto
};

template <>
struct EnumValueCount<OscilloscopeViewMode> : std::integral_constant<int, 4>
{
};
