#pragma once

#include "state/StateValueVariant.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <type_traits>

// How a simple state's value of type T travels in a StateValueVariant: integers, bools and
// enumerations as the 32-bit integer, floats as the float; texts do not travel as simple values.
template <class T>
struct StateValueCoding
{
    static constexpr bool isCarried = !std::is_same_v<T, juce::String>;

    static StateValueVariant toVariant(T const& value)
    {
        static_assert(isCarried);
        if constexpr (std::is_same_v<T, float>)
            return StateValueVariant(std::in_place_index<2>, value);
        else
            return StateValueVariant(std::in_place_index<1>, static_cast<std::int32_t>(value));
    }

    static std::optional<T> fromVariant(StateValueVariant const& variant)
    {
        if constexpr (!isCarried)
        {
            return std::nullopt;
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            if (auto const* value = std::get_if<2>(&variant))
                return *value;
            return std::nullopt;
        }
        else
        {
            if (auto const* value = std::get_if<1>(&variant))
            {
                if constexpr (std::is_same_v<T, bool>)
                    return *value != 0;
                else
                    return static_cast<T>(*value);
            }
            return std::nullopt;
        }
    }
};
