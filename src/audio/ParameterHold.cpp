#include "audio/ParameterHold.h"

void ParameterHold::start(std::uint32_t now) noexcept
{
    state.store(runningBit | now);
}

void ParameterHold::end() noexcept
{
    state.store(0);
}

bool ParameterHold::isOver(std::uint32_t now) noexcept
{
    auto current = state.load();
    while ((current & runningBit) != 0)
    {
        // Signed: the approximate counter read on another thread may lag the start a little.
        const auto elapsed = static_cast<std::int32_t>(now - static_cast<std::uint32_t>(current));
        if (elapsed > -lagToleranceMs && elapsed < static_cast<std::int32_t>(durationMs))
            return false;
        // Ended only if no new hold started meanwhile, so a long-ended hold is never compared again.
        if (state.compare_exchange_weak(current, 0))
            return true;
    }
    return true;
}
