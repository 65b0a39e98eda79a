#pragma once

#include "ui/controls/ControlState.h"

#include <array>
#include <type_traits>

// The value that stands for each control state, in the order NORMAL, OVER, DOWN, ON, ON_OVER, ON_DOWN,
// DISABLED. An element kind gives its per-state attributes as one, T being a reference to the
// attribute declaration: all seven of one kind and type.
template <class T>
class ControlStateValuesProvider
{
public:
    static_assert(std::is_reference_v<T>, "the provider refers to values that outlive it");

    ControlStateValuesProvider(T normal, T over, T down, T on, T onOver, T onDown, T disabled)
        : values{&normal, &over, &down, &on, &onOver, &onDown, &disabled}
    {
    }

    // A state outside the table stands for NORMAL.
    T get(ControlState state) const
    {
        auto const index = static_cast<int>(state);
        return *values[index >= 0 && index < 7 ? static_cast<size_t>(index) : 0];
    }

private:
    std::array<std::remove_reference_t<T>*, 7> values;
};
