#include "audio/BlockWatch.h"

void BlockWatch::blockStarted(uint32_t nowMs)
{
    const auto previous = lastBlockTimeMs.exchange(nowMs, std::memory_order_relaxed);
    // The first block after a pause tells nothing of the host's block period.
    if (streamed.load(std::memory_order_relaxed) && nowMs - previous < idleMs)
        periodMs.store(nowMs - previous, std::memory_order_relaxed);
    streamed.store(true, std::memory_order_release);
}

bool BlockWatch::isIdle(uint32_t nowMs)
{
    const bool wasReleased = released.exchange(false, std::memory_order_relaxed);
    if (!streamed.load(std::memory_order_acquire))
        return true;
    return wasReleased || sinceLastBlock(nowMs) > static_cast<int32_t>(idleMs);
}

bool BlockWatch::hasPaused(uint32_t nowMs) const
{
    if (!streamed.load(std::memory_order_acquire))
        return true;
    const auto late = 2 * periodMs.load(std::memory_order_relaxed) + lateMarginMs;
    return sinceLastBlock(nowMs) > static_cast<int32_t>(late);
}

// Signed, so that a block stamped just after nowMs counts as running, not as 49 days ago.
int32_t BlockWatch::sinceLastBlock(uint32_t nowMs) const
{
    return static_cast<int32_t>(nowMs - lastBlockTimeMs.load(std::memory_order_relaxed));
}
