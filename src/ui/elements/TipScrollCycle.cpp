/*
 * Turns elapsed clock time into fade and scroll positions for a tip wider than its view. start
 * builds six phases that tile one cycle end to end. advanceTo wraps the time that has passed into
 * the cycle and finds its phase, and at maps the time within that phase to a position.
 */
#include "ui/elements/TipScrollCycle.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
// Far beyond any visible cycle, and small enough that a position plus a length never overflows.
constexpr std::int64_t longestCycle = std::numeric_limits<std::int64_t>::max() / 4;
} // namespace

void TipScrollCycle::start(int fadeWidth, int stepMs, int textOverflow, int delay, std::int64_t now)
{
    blendWidth = std::max(0, fadeWidth);
    millisecondsPerPixel = std::max(1, stepMs);
    overflow = textOverflow;
    const std::int64_t pause = std::max(0, delay);
    const std::int64_t fade = std::int64_t{millisecondsPerPixel} * blendWidth;
    // A negative overflow gives no scroll phase rather than a negative duration.
    const std::int64_t scroll = std::max<std::int64_t>(0, std::int64_t{millisecondsPerPixel} * overflow);
    phases.clear();
    std::int64_t end = 0;
    for (const auto& [duration, stage] : {std::pair{pause, Stage::pauseAtStart},
                                          {fade, Stage::leftFadeIn},
                                          {fade, Stage::holdFades},
                                          {scroll, Stage::scroll},
                                          {fade, Stage::rightFadeOut},
                                          {pause, Stage::pauseAtEnd}})
    {
        // Capped so a huge delay or step stays summable; any later phase then ends at the cap and
        // has no length.
        const std::int64_t phaseEnd = std::min(longestCycle, end + duration);
        phases.push_back({end, phaseEnd, stage});
        end = phaseEnd;
    }
    cycleLength = end;
    // When every duration is zero (delay 0, fade 0, overflow 0), the cycle length is 0, and a
    // cycle of that length never starts, so advanceTo never divides by it.
    cyclePosition = cycleLength > 0 ? 0 : -1;
    phaseIndex = 0;
    lastTickMs = now;
}

void TipScrollCycle::stop()
{
    cyclePosition = -1;
}

TipScrollPosition TipScrollCycle::startPosition() const
{
    return {0, 0, blendWidth};
}

TipScrollPosition TipScrollCycle::advanceTo(std::int64_t now)
{
    if (!isScrolling())
        return {};
    const std::int64_t elapsed = now > lastTickMs ? now - lastTickMs : 0;
    lastTickMs = now;
    // Taking the elapsed time modulo the length first keeps the sum below twice the length: with
    // length 1000, position 900 and 2300 ms elapsed, (900 + 300) % 1000 gives 200.
    cyclePosition = (cyclePosition + elapsed % cycleLength) % cycleLength;
    findPhase();
    const Phase& phase = phases[phaseIndex];
    return at(phase.stage, cyclePosition - phase.from);
}

// The phases tile the cycle and the position lies inside it, so one full turn always finds it.
void TipScrollCycle::findPhase()
{
    for (std::size_t tried = 0; tried < phases.size(); ++tried)
    {
        const Phase& phase = phases[phaseIndex];
        if (phase.from <= cyclePosition && cyclePosition < phase.to)
            return;
        phaseIndex = (phaseIndex + 1) % phases.size();
    }
}

TipScrollPosition TipScrollCycle::at(Stage stage, std::int64_t elapsedInPhase) const
{
    // With 17 ms per pixel and 50 ms into the scroll phase, pixels is 2, so the text sits at x =
    // -3.
    const int pixels = static_cast<int>(elapsedInPhase / millisecondsPerPixel);
    switch (stage)
    {
    case Stage::pauseAtStart:
        return {0, 0, blendWidth};
    case Stage::leftFadeIn:
        return {0, pixels + 1, blendWidth};
    case Stage::holdFades:
        return {0, blendWidth, blendWidth};
    case Stage::scroll:
        return {-pixels - 1, blendWidth, blendWidth};
    case Stage::rightFadeOut:
        return {-overflow, blendWidth, blendWidth - pixels};
    case Stage::pauseAtEnd:
        return {-overflow, blendWidth, 0};
    }
    return {};
}
