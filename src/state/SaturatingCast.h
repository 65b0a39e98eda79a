#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// Converts a number to the int or float T, saturating at T's range: converting a value beyond that
// range as it is would be undefined. As a float, infinities and NaN stay what they are; as an int, NaN
// gives 0.
template <class T, class N>
T saturatingCast(N value)
{
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<N>)
    {
        if (std::is_floating_point_v<T> && !std::isfinite(value))
            return static_cast<T>(value);
        if (std::isnan(value))
            return T{};
    }
    if (value <= static_cast<N>(Limits::lowest()))
        return Limits::lowest();
    if (value >= static_cast<N>(Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}
