#pragma once

#include <array>

// The look state of an element; per-state style attributes are named after it.
enum class ControlState : int
{
    NORMAL = 0,
    OVER = 1,
    DOWN = 2,
    ON = 3,
    ON_OVER = 4,
    ON_DOWN = 5,
    DISABLED = 6
};

// The one fallback chain of per-state attributes: the state whose attribute stands in for an unset one.
// NORMAL ends the chain (it answers itself); anything outside the table falls back to NORMAL.
constexpr ControlState fallbackState(ControlState state)
{
    constexpr std::array<ControlState, 7> table{
        ControlState::NORMAL, ControlState::NORMAL,  ControlState::OVER,  ControlState::NORMAL,
        ControlState::ON,     ControlState::ON_OVER, ControlState::NORMAL};
    auto const index = static_cast<int>(state);
    return index >= 0 && index < 7 ? table[static_cast<size_t>(index)] : ControlState::NORMAL;
}
