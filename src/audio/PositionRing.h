#pragma once

#include <cstddef>
#include <vector>

// Musical position (in quarter notes) of every sample around the current segment. The size is a
// power of two so that indices wrap with a mask.
struct PositionRing
{
    std::vector<double> positions;
    int mask = 0;
    int writeIndex = 0;
    // Ring index of the current segment's first sample.
    int blockStart = 0;

    int size() const { return static_cast<int>(positions.size()); }

    // Position of sample i of the current segment.
    double at(int i) const { return positions[static_cast<std::size_t>((blockStart + i) & mask)]; }
    double& entry(int index) { return positions[static_cast<std::size_t>(index & mask)]; }

    // Silent ring of at least minimumSize entries (the next power of two); blockStart is kept.
    void reallocate(int minimumSize);
};
