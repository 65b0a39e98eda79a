#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The largest change of a signal over one lag within its last numSamples: near 0 where it repeats with
// that lag.
inline float largestChange(const std::vector<float>& samples, int numSamples, int lag)
{
    float largest = 0.0f;
    for (auto i = samples.size() - static_cast<std::size_t>(numSamples);
         i + static_cast<std::size_t>(lag) < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i + static_cast<std::size_t>(lag)] - samples[i]));
    return largest;
}
