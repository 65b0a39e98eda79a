/*
 * Turns the table a prior sample call filled into a wave's value table and, on request, its
 * playback segments.
 */
#include "audio/WaveTableBuilder.h"

#include <algorithm>

void WaveTableBuilder::evaluate(WaveOctavesStorage<float>& values) const
{
    std::copy_n(scratch, tableSize, values.entries.begin());
}

void WaveTableBuilder::evaluate(WaveOctavesStorage<float>& values,
                                WaveOctavesStorage<Math::CubicSegment>& segments) const
{
    evaluate(values);
    constexpr int mask = WaveOctavesStorage<float>::mask;
    for (int i = 0; i < tableSize; ++i)
    {
        const float before = values[(i - 1) & mask];
        const float y0 = values[i];
        const float y1 = values[(i + 1) & mask];
        const float y2 = values[(i + 2) & mask];
        // Catmull-Rom through before, y0, y1 and y2, cubic term first. With indices wrapped by the
        // mask, entry 0 takes its earlier neighbour from the table's end. For 0, 0, 1, 0 the
        // coefficients are -1.5, 2, 0.5, 0, which give 0 at t 0 and 1 at t 1.
        segments[i] = {1.5f * (y0 - y1) + 0.5f * (y2 - before), before + 2.0f * y1 - 2.5f * y0 - 0.5f * y2,
                       0.5f * (y1 - before), y0};
    }
}
