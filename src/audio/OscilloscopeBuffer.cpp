/*
 * Keeps one picture's entries and write position as atomics. clear marks every entry unwritten at
 * the reset level, write fills one entry, publish releases the new position, and read hands an
 * entry to the view. Entry accesses are relaxed; ordering comes from the view acquiring the write
 * position.
 */
#include "audio/OscilloscopeBuffer.h"

#include <algorithm>

void OscilloscopeBuffer::clear()
{
    for (auto& channel : entries)
        for (auto& entry : channel)
        {
            entry.min.store(resetLevel, std::memory_order_relaxed);
            entry.max.store(resetLevel, std::memory_order_relaxed);
            entry.valid.store(0.0f, std::memory_order_relaxed);
        }
}

void OscilloscopeBuffer::write(int channel, int index, float min, float max)
{
    auto& entry = entries[static_cast<size_t>(channel)][static_cast<size_t>(index)];
    entry.min.store(min, std::memory_order_relaxed);
    entry.max.store(max, std::memory_order_relaxed);
    entry.valid.store(1.0f, std::memory_order_relaxed);
}

void OscilloscopeBuffer::publish(int newWriteIndex, float newWriteFraction)
{
    writeFraction.store(newWriteFraction, std::memory_order_relaxed);
    // Clamped to 0..columnCount. It is stored last, with release, so a reader that acquires it
    // also sees the fraction and entries stored before it.
    writeIndex.store(std::clamp(newWriteIndex, 0, columnCount), std::memory_order_release);
}

OscilloscopeColumn OscilloscopeBuffer::read(int channel, int index) const
{
    // An out-of-range request reads as a cleared entry: reset level, not valid.
    if (channel < 0 || channel >= numChannels || index < 0 || index >= columnCount)
        return {resetLevel, resetLevel, 0.0f};
    const auto& entry = entries[static_cast<size_t>(channel)][static_cast<size_t>(index)];
    return {entry.min.load(std::memory_order_relaxed), entry.max.load(std::memory_order_relaxed),
            entry.valid.load(std::memory_order_relaxed)};
}
