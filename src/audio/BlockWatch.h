#pragma once

#include <atomic>
#include <cstdint>

// Tells the message thread when the host has stopped streaming audio, so that it may take over the
// audio side. Written by the audio thread, read by the timer and by saves: every field is atomic.
class BlockWatch
{
public:
    // Without a block for longer than this, the timer may drain the audio side.
    static constexpr uint32_t idleMs = 1200;
    // Lateness a streaming host's next block may have beyond two block periods (the clock counts whole
    // milliseconds).
    static constexpr uint32_t lateMarginMs = 2;

    void blockStarted(uint32_t nowMs);
    // Every change the audio thread applied in a block is posted to the message side once it ended.
    void blockFinished() { finishedBlocks.fetch_add(1, std::memory_order_release); }
    void resourcesReleased() { released.store(true, std::memory_order_relaxed); }
    uint32_t countFinishedBlocks() const { return finishedBlocks.load(std::memory_order_acquire); }

    // True before the first block, once more than idleMs passed since the last block (the millisecond
    // counter may wrap), or once after the host released resources. A block that started after nowMs was
    // read is not idle.
    bool isIdle(uint32_t nowMs);
    // True before the first block and once no block started for two block periods and the margin: the
    // host stopped streaming, whether or not it released. A block that started after nowMs was read is
    // not paused.
    bool hasPaused(uint32_t nowMs) const;

private:
    int32_t sinceLastBlock(uint32_t nowMs) const;

    std::atomic<uint32_t> lastBlockTimeMs{0};
    // The time between the last two blocks that came less than idleMs apart.
    std::atomic<uint32_t> periodMs{0};
    std::atomic<bool> streamed{false};
    std::atomic<bool> released{false};
    std::atomic<uint32_t> finishedBlocks{0};
};
