#include "audio/BlockWatch.h"

bool BlockWatch::isIdle(uint32_t nowMs)
{
    const bool wasReleased = released.exchange(false, std::memory_order_relaxed);
    const uint32_t sinceLastBlock = nowMs - lastBlockMs.load(std::memory_order_relaxed);
    return wasReleased || sinceLastBlock > idleMs;
}
