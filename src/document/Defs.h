#pragma once

#include "state/EnumValueCount.h"

#include <cstdint>

// The product's enumerations of its document, each stored as its number.
namespace Defs
{
// The sixteen waves of the document, in the order of the wave selector.
enum class WaveId : std::int32_t
{
    Wave1,
    Wave2,
    Wave3,
    Wave4,
    Wave5,
    Wave6,
    Wave7,
    Wave8,
    Wave9,
    Wave10,
    Wave11,
    Wave12,
    Wave13,
    Wave14,
    Wave15,
    Wave16
};

// The loop length: 1/8, 1/4, 1/2 or one bar.
enum class LfoLength : std::int32_t
{
    Eighth,
    Quarter,
    Half,
    Whole
};

// The oscilloscope's layers: what the input, the output and the sidechain look like.
enum class OscilloscopeLayer : std::int32_t
{
    Input,
    Output,
    Sidechain
};

// Only an input-monitoring processor gives its values a meaning; this product registers none.
enum class InputMonitoringSource : std::int32_t
{
};
} // namespace Defs

template <>
struct EnumValueCount<Defs::WaveId> : std::integral_constant<int, 16>
{
};

template <>
struct EnumValueCount<Defs::LfoLength> : std::integral_constant<int, 4>
{
};
