#include "audio/OscilloscopeBuffer.h"

#include <algorithm>

void OscilloscopeBuffer::clear()
{
    for (auto* columns : {&left, &right})
        for (auto& column : *columns)
        {
            column.min.store(resetLevel, std::memory_order_relaxed);
            column.max.store(resetLevel, std::memory_order_relaxed);
            column.valid.store(0.0f, std::memory_order_relaxed);
        }
}

void OscilloscopeBuffer::write(int channel, int index, float min, float max)
{
    auto& column = columnsOf(channel)[static_cast<size_t>(index)];
    column.min.store(min, std::memory_order_relaxed);
    column.max.store(max, std::memory_order_relaxed);
    column.valid.store(1.0f, std::memory_order_relaxed);
}

void OscilloscopeBuffer::publish(int newWriteIndex, float newScrollOffset)
{
    scrollOffset.store(newScrollOffset, std::memory_order_relaxed);
    writeIndex.store(std::clamp(newWriteIndex, 0, columnCount), std::memory_order_release);
}

OscilloscopeColumn OscilloscopeBuffer::read(int channel, int index) const
{
    if (channel < 0 || channel >= numChannels || index < 0 || index >= columnCount)
        return {resetLevel, resetLevel, 0.0f};
    const auto& column = columnsOf(channel)[static_cast<size_t>(index)];
    return {column.min.load(std::memory_order_relaxed), column.max.load(std::memory_order_relaxed),
            column.valid.load(std::memory_order_relaxed)};
}
