#pragma once

#include <atomic>
#include <cstdint>

// The time after an editor change during which a host parameter's values from the host wait. Times are
// the 32-bit millisecond counter; a hold is measured from its start, so the counter wrapping (every
// 49.7 days) neither ends a hold early nor makes one last for weeks. Started and ended on the message
// thread, asked on the thread that drains the audio queue.
class ParameterHold
{
public:
    static constexpr std::uint32_t durationMs = 1200;

    void start(std::uint32_t now) noexcept;
    void end() noexcept;
    // True when no hold runs or it has lasted its duration; an expired hold is ended here.
    bool isOver(std::uint32_t now) noexcept;

private:
    static constexpr std::int32_t lagToleranceMs = 1000;
    static constexpr std::uint64_t runningBit = std::uint64_t{1} << 32;

    std::atomic<std::uint64_t> state{0}; // running bit and start time
};
