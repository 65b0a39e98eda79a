#include "audio/ParameterQuantification.h"

#include <algorithm>
#include <cmath>

namespace ParameterQuantification
{
std::int32_t Legacy::toIndex(std::int32_t numValues, float value) const
{
    const double scaled = static_cast<double>(numValues) * (static_cast<double>(value) + 0.00001);
    // A value outside 0..1 (or NaN) from a host still selects an existing step.
    if (!(scaled > 0.0))
        return 0;
    return static_cast<std::int32_t>(std::min<double>(numValues - 1, std::trunc(scaled)));
}

float Legacy::toNormalised(std::int32_t index, std::int32_t numValues) const
{
    if (numValues <= 1)
        return 1.0f;
    return std::clamp(static_cast<float>(index) / static_cast<float>(numValues - 1), 0.0f, 1.0f);
}
} // namespace ParameterQuantification
