#include "audio/BlockWatch.h"

bool BlockWatch::isIdle(uint32_t nowMs)
{
    const bool wasReleased = released.exchange(false, std::memory_order_relaxed);
    if (!streamed.load(std::memory_order_acquire))
        return true;
    // Signed, so that a block stamped just after nowMs counts as running, not as 49 days ago.
    const auto sinceLastBlock = static_cast<int32_t>(nowMs - lastBlockMs.load(std::memory_order_relaxed));
    return wasReleased || sinceLastBlock > static_cast<int32_t>(idleMs);
}
