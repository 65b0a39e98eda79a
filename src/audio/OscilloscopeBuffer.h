#pragma once

#include "audio/OscilloscopeColumn.h"

#include <array>
#include <atomic>

// One oscilloscope picture: for the left and the right channel, the minimum and maximum of each of 382
// steps of a loop cycle. The audio side writes it; the view reads it on the message thread without a
// lock: every field is atomic, and the write position is published after the entries it covers.
class OscilloscopeBuffer
{
public:
    static constexpr int columnCount = 382;
    static constexpr int numChannels = 2;

    // A picture of one channel (1) or two (2); the audio side's pictures are stereo.
    explicit OscilloscopeBuffer(int channels = numChannels) : channelsShown(channels == 1 ? 1 : 2) {}

    // Audio side.
    void requestReset() { resetRequested.store(true, std::memory_order_relaxed); }
    // True once per request: the caller then clears the picture.
    bool takeResetRequest() { return resetRequested.exchange(false, std::memory_order_relaxed); }
    void clear();
    void write(int channel, int index, float min, float max);
    void publish(int writeIndex, float writeFraction);
    void setFrequency(float hz) { frequency.store(hz, std::memory_order_relaxed); }

    // Either side.
    int getNumChannelsShown() const { return channelsShown; }
    float getResetLevel() const { return resetLevel; }
    OscilloscopeColumn read(int channel, int index) const;
    // Index after the last entry written, 0..size.
    int getWriteIndex() const { return writeIndex.load(std::memory_order_acquire); }
    float getWriteFraction() const { return writeFraction.load(std::memory_order_relaxed); }
    float getFrequency() const { return frequency.load(std::memory_order_relaxed); }
    bool isResetRequested() const { return resetRequested.load(std::memory_order_relaxed); }

private:
    struct AtomicEntry
    {
        std::atomic<float> min{0.0f};
        std::atomic<float> max{0.0f};
        std::atomic<float> valid{0.0f};
    };

    static constexpr float resetLevel = 0.0f;

    int const channelsShown;

    std::array<std::array<AtomicEntry, columnCount>, numChannels> entries;
    std::atomic<bool> resetRequested{false};
    std::atomic<int> writeIndex{0};
    std::atomic<float> writeFraction{0.0f};
    std::atomic<float> frequency{1.0f};
};
