/*
 * Tries latency + 0..7 in turn, dividing by the rate and multiplying back in double, and keeps the
 * first candidate that truncates to itself.
 */
#include "audio/LatencyPadding.h"

int findLatencyPadding(int latency, double sampleRate)
{
    if (latency <= 0)
        return 0;
    for (int extra = 0; extra < 8; ++extra)
    {
        const int candidate = latency + extra;
        if (static_cast<long long>(candidate / sampleRate * sampleRate) == candidate)
            return extra;
    }
    return 0;
}
