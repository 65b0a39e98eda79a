#pragma once

#include <vector>

// A power-of-two ring of the latest samples of one signal, written and read in at most two contiguous
// spans per block rather than sample by sample through the mask.
class DelayRing
{
public:
    // size must be a power of two; the ring starts silent.
    void resize(int size);
    void clear();
    int size() const { return static_cast<int>(samples.size()); }

    // Keeps a block (or n copies of a value) as the newest past.
    void record(const float* block, int numSamples);
    void recordConstant(float value, int numSamples);
    // The sample that came delay samples before the next one to be recorded.
    float past(int delay) const { return samples[static_cast<std::size_t>((writeIndex - delay) & mask)]; }
    // Replaces the block by the samples delay (0..size) earlier and keeps the block: as if each sample
    // were read delay back and then written, one after the other.
    void delay(float* block, int numSamples, int delay);
    // The first count (at most delay) samples of a block delayed by delay, all from the past.
    void readPast(float* destination, int count, int delay) const;

private:
    // Calls copy(ring offset, block offset, count) for the one or two spans from ring index start.
    template <typename Copy>
    void forSpans(int start, int count, Copy copy) const;

    std::vector<float> samples = std::vector<float>(1, 0.0f);
    int mask = 0;
    int writeIndex = 0;
};
