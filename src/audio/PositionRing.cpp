/*
 * Reallocates the ring as a zeroed power-of-two buffer with a matching mask, resetting writeIndex
 * and keeping blockStart.
 */
#include "audio/PositionRing.h"

#include <juce_core/juce_core.h>

#include <algorithm>

void PositionRing::reallocate(int minimumSize)
{
    // A request of 0 still gives one entry, so the mask is 0 and every index maps to that entry.
    const int newSize = std::max(1, juce::nextPowerOfTwo(minimumSize));
    positions.assign(static_cast<size_t>(newSize), 0.0);
    mask = newSize - 1;
    writeIndex = 0;
}
