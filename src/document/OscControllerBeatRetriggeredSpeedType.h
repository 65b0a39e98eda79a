#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// How the wave's phase runs and restarts.
enum class OscControllerBeatRetriggeredSpeedType : std::int32_t
{
    HostSync,
    MidiLoop,
    MidiOneShot,
    AudioLoop,
    AudioOneShot
};

template <>
struct EnumValueCount<OscControllerBeatRetriggeredSpeedType> : std::integral_constant<int, 5>
{
};
