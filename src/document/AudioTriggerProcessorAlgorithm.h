#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// How the audio trigger splits its input into bands before looking for transients.
enum class AudioTriggerProcessorAlgorithm : std::int32_t
{
    SplitBand, // below and above 500 Hz, the louder flux wins
    ThreeBand, // three bands of a decade each, summed
    EightBand  // eight bands of 1.25 octaves, summed
};

template <>
struct EnumValueCount<AudioTriggerProcessorAlgorithm> : std::integral_constant<int, 3>
{
};
