/*
 * Appends a knot unless all 39 slots are full; otherwise the knot is dropped.
 */
#include "audio/WavePointsBuffer.h"

void WavePointsBuffer::append(int knotX, float knotY)
{
    if (count == capacity)
        return;
    x[count] = knotX;
    y[count] = knotY;
    ++count;
}
