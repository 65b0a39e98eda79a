#pragma once

#include <array>
#include <atomic>

// One oscilloscope picture: for the left and the right channel, the minimum and maximum of each of 382
// steps of a loop cycle. The audio side writes it; the view reads it on the message thread without a
// lock: every field is atomic, and the write position is published after the entries it covers.
class OscilloscopeBuffer
{
public:
    static constexpr int entriesPerCycle = 382;
    static constexpr int numChannels = 2;

    // A picture of one channel (1) or two (2); the audio side's pictures are stereo.
    explicit OscilloscopeBuffer(int channels = numChannels) : channelsShown(channels == 1 ? 1 : 2) {}

    struct Entry
    {
        float min = 0.0f;
        float max = 0.0f;
        float valid = 0.0f; // 1 once written, 0 while cleared
    };

    // Audio side.
    void requestReset() { resetRequest.store(true, std::memory_order_relaxed); }
    // True once per request: the caller then clears the picture.
    bool takeResetRequest() { return resetRequest.exchange(false, std::memory_order_relaxed); }
    void clear();
    void write(int channel, int index, float min, float max);
    void publish(int writeIndex, float writeFraction);
    void setFrequency(float hz) { frequency.store(hz, std::memory_order_relaxed); }

    // Either side.
    int getSize() const { return entriesPerCycle; }
    int getNumChannelsShown() const { return channelsShown; }
    float getEmptyValue() const { return emptyValue; }
    Entry read(int channel, int index) const;
    // Index after the last entry written, 0..size.
    int getWriteIndex() const { return writeIndex.load(std::memory_order_acquire); }
    float getWriteFraction() const { return writeFraction.load(std::memory_order_relaxed); }
    float getFrequency() const { return frequency.load(std::memory_order_relaxed); }
    bool isResetRequested() const { return resetRequest.load(std::memory_order_relaxed); }

private:
    struct AtomicEntry
    {
        std::atomic<float> min{0.0f};
        std::atomic<float> max{0.0f};
        std::atomic<float> valid{0.0f};
    };

    static constexpr float emptyValue = 0.0f;

    int const channelsShown;

    std::array<std::array<AtomicEntry, entriesPerCycle>, numChannels> entries;
    std::atomic<bool> resetRequest{false};
    std::atomic<int> writeIndex{0};
    std::atomic<float> writeFraction{0.0f};
    std::atomic<float> frequency{1.0f};
};
