#pragma once

#include <algorithm>
#include <cstddef>

// A block of samples between nodes. While `varying` is clear the block is constant: only the first
// sample is valid and stands for all of them, so steady values cost nothing to pass on.
template <std::size_t Size, int Channels>
struct Port;

template <std::size_t Size>
struct Port<Size, 1>
{
    static constexpr int size = static_cast<int>(Size);

    float samples[Size]{};
    bool varying = false;

    void setConstant(float value)
    {
        samples[0] = value;
        varying = false;
    }

    // Readers that need every sample call this first.
    void expand(int numSamples)
    {
        if (varying)
            return;
        std::fill_n(samples, numSamples, samples[0]);
        varying = true;
    }
};

template <std::size_t Size>
struct Port<Size, 2>
{
    static constexpr int size = static_cast<int>(Size);

    float left[Size]{};
    float right[Size]{};
    bool varying = false;

    void setConstant(float leftValue, float rightValue)
    {
        left[0] = leftValue;
        right[0] = rightValue;
        varying = false;
    }

    // Readers that need every sample call this first.
    void expand(int numSamples)
    {
        if (varying)
            return;
        std::fill_n(left, numSamples, left[0]);
        std::fill_n(right, numSamples, right[0]);
        varying = true;
    }

    float* channel(int index) { return index == 0 ? left : right; }
};
