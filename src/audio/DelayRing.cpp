/*
 * Keeps the latest samples in a power-of-two ring. Indices wrap by masking with size minus one,
 * which is why the size must be a power of two. forSpans splits each access into at most two
 * contiguous spans, at the ring's end and at its start.
 */
#include "audio/DelayRing.h"

#include <algorithm>
#include <array>

void DelayRing::resize(int newSize)
{
    // The size is at least 1, and the mask is size minus one: size 8 gives mask 7.
    samples.assign(static_cast<std::size_t>(std::max(1, newSize)), 0.0f);
    mask = size() - 1;
    writeIndex = 0;
}

void DelayRing::clear()
{
    std::fill(samples.begin(), samples.end(), 0.0f);
    writeIndex = 0;
}

template <typename Copy>
void DelayRing::forSpans(int start, int count, Copy copy) const
{
    // With size 8, start 6 and count 5, the first span covers ring 6..7 (2 samples) and the second
    // covers ring 0..2 (3 samples).
    const int first = std::min(count, size() - start);
    copy(start, 0, first);
    if (first < count)
        copy(0, first, count - first);
}

void DelayRing::record(const float* block, int numSamples)
{
    // Only the latest size samples stay.
    const int count = std::clamp(numSamples, 0, size());
    // With size 8 and 20 samples, only the last 8 are written, starting at block + 12.
    const float* newest = block + (numSamples - count);
    forSpans(writeIndex, count,
             [this, newest](int at, int from, int n) { std::copy_n(newest + from, n, samples.data() + at); });
    writeIndex = (writeIndex + count) & mask;
}

void DelayRing::recordConstant(float value, int numSamples)
{
    const int count = std::clamp(numSamples, 0, size());
    forSpans(writeIndex, count,
             [this, value](int at, int, int n) { std::fill_n(samples.data() + at, n, value); });
    writeIndex = (writeIndex + count) & mask;
}

void DelayRing::readPast(float* destination, int count, int delay) const
{
    // A negative difference still wraps: writeIndex 2, delay 5 and size 8 give (-3) & 7 = 5.
    forSpans((writeIndex - delay) & mask, count,
             [this, destination](int at, int to, int n)
             { std::copy_n(samples.data() + at, n, destination + to); });
}

void DelayRing::delay(float* block, int numSamples, int delay)
{
    if (delay == 0)
    {
        record(block, numSamples);
        return;
    }
    // The block's own samples, kept while the past takes their place.
    constexpr int chunk = 512;
    // Each chunk takes its first min(delay, n) samples from the ring and the rest from its own
    // input shifted by delay. With delay 3 and n 5 the output is past(3), past(2), past(1),
    // held[0], held[1]. The chunk is then recorded so the next chunk's past follows it.
    std::array<float, chunk> held;
    for (int done = 0; done < numSamples; done += chunk)
    {
        float* part = block + done;
        const int n = std::min(chunk, numSamples - done);
        std::copy_n(part, n, held.data());
        const int fromPast = std::min(delay, n);
        readPast(part, fromPast, delay);
        std::copy_n(held.data(), n - fromPast, part + fromPast);
        record(held.data(), n);
    }
}
