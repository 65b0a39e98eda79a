#pragma once

#include <array>
#include <atomic>

// One step of a loop cycle in an oscilloscope picture.
struct OscilloscopeColumn
{
    float min = 0.0f;
    float max = 0.0f;
    float valid = 0.0f; // 1 once written, 0 while cleared
};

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
    void publish(int writeIndex, float scrollOffset);
    void setFrequency(float hz) { frequency.store(hz, std::memory_order_relaxed); }

    // Either side.
    int getColumnCount() const { return columnCount; }
    int getNumChannelsShown() const { return channelsShown; }
    float getResetLevel() const { return resetLevel; }
    OscilloscopeColumn read(int channel, int index) const;
    // Index after the entry the last sample written fell on, 0..size.
    int getWriteIndex() const { return writeIndex.load(std::memory_order_acquire); }
    // Fractional position after the last entry written.
    float getScrollOffset() const { return scrollOffset.load(std::memory_order_relaxed); }
    float getFrequency() const { return frequency.load(std::memory_order_relaxed); }
    bool isResetRequested() const { return resetRequested.load(std::memory_order_relaxed); }

private:
    struct AtomicColumn
    {
        std::atomic<float> min{0.0f};
        std::atomic<float> max{0.0f};
        std::atomic<float> valid{0.0f};
    };

    using Columns = std::array<AtomicColumn, columnCount>;

    static constexpr float resetLevel = 0.0f;

    Columns& columnsOf(int channel) { return channel == 0 ? left : right; }
    const Columns& columnsOf(int channel) const { return channel == 0 ? left : right; }

    int const channelsShown;

    Columns left;
    Columns right;
    std::atomic<bool> resetRequested{false};
    std::atomic<int> writeIndex{0};
    std::atomic<float> scrollOffset{0.0f};
    std::atomic<float> frequency{1.0f};
};
