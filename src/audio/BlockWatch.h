#pragma once

#include <atomic>
#include <cstdint>

// Tells the message thread when the host has stopped streaming audio, so that it may take over the
// audio side. Written by the audio thread, read by the timer: every field is atomic.
class BlockWatch
{
public:
    // Without a block for longer than this, the timer may drain the audio side.
    static constexpr uint32_t idleMs = 1200;

    void blockStarted(uint32_t nowMs)
    {
        lastBlockMs.store(nowMs, std::memory_order_relaxed);
        streamed.store(true, std::memory_order_release);
    }
    // Every change the audio thread applied in a block is posted to the message side once it ended.
    void blockFinished() { finishedBlocks.fetch_add(1, std::memory_order_release); }
    void resourcesReleased() { released.store(true, std::memory_order_relaxed); }
    uint32_t countFinishedBlocks() const { return finishedBlocks.load(std::memory_order_acquire); }

    // True before the first block, once more than idleMs passed since the last block (the millisecond
    // counter may wrap), or once after the host released resources. A block that started after nowMs was
    // read is not idle.
    bool isIdle(uint32_t nowMs);

private:
    std::atomic<uint32_t> lastBlockMs{0};
    std::atomic<bool> streamed{false};
    std::atomic<bool> released{false};
    std::atomic<uint32_t> finishedBlocks{0};
};
