#include "ui/elements/TipScrollCycle.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
// Far beyond any visible cycle, and small enough that a position plus a length never overflows.
constexpr std::int64_t longestCycle = std::numeric_limits<std::int64_t>::max() / 4;
} // namespace

void TipScrollCycle::start(int blendWidth, int millisecondsPerPixel, int overflow, int delay,
                           std::int64_t now)
{
    blend = std::max(0, blendWidth);
    step = std::max(1, millisecondsPerPixel);
    overflowWidth = overflow;
    const std::int64_t pause = std::max(0, delay);
    const std::int64_t fade = std::int64_t{step} * blend;
    const std::int64_t scroll = std::max<std::int64_t>(0, std::int64_t{step} * overflow);
    phases.clear();
    std::int64_t end = 0;
    for (const auto& [duration, stage] : {std::pair{pause, Stage::pauseAtStart},
                                          {fade, Stage::leftFadeIn},
                                          {fade, Stage::holdFades},
                                          {scroll, Stage::scroll},
                                          {fade, Stage::rightFadeOut},
                                          {pause, Stage::pauseAtEnd}})
    {
        const std::int64_t phaseEnd = std::min(longestCycle, end + duration);
        phases.push_back({end, phaseEnd, stage});
        end = phaseEnd;
    }
    cycleLength = end;
    position = cycleLength > 0 ? 0 : -1;
    phaseIndex = 0;
    lastTick = now;
}

void TipScrollCycle::stop()
{
    position = -1;
}

TipScrollPosition TipScrollCycle::startPosition() const
{
    return {0, 0, blend};
}

TipScrollPosition TipScrollCycle::advanceTo(std::int64_t now)
{
    if (!isScrolling())
        return {};
    const std::int64_t elapsed = now > lastTick ? now - lastTick : 0;
    lastTick = now;
    position = (position + elapsed % cycleLength) % cycleLength;
    findPhase();
    const Phase& phase = phases[phaseIndex];
    return at(phase.stage, position - phase.from);
}

// The phases tile the cycle and the position lies inside it, so one full turn always finds it.
void TipScrollCycle::findPhase()
{
    for (std::size_t tried = 0; tried < phases.size(); ++tried)
    {
        const Phase& phase = phases[phaseIndex];
        if (phase.from <= position && position < phase.to)
            return;
        phaseIndex = (phaseIndex + 1) % phases.size();
    }
}

TipScrollPosition TipScrollCycle::at(Stage stage, std::int64_t elapsedInPhase) const
{
    const int pixels = static_cast<int>(elapsedInPhase / step);
    switch (stage)
    {
    case Stage::pauseAtStart:
        return {0, 0, blend};
    case Stage::leftFadeIn:
        return {0, pixels + 1, blend};
    case Stage::holdFades:
        return {0, blend, blend};
    case Stage::scroll:
        return {-pixels - 1, blend, blend};
    case Stage::rightFadeOut:
        return {-overflowWidth, blend, blend - pixels};
    case Stage::pauseAtEnd:
        return {-overflowWidth, blend, 0};
    }
    return {};
}
