/*
 * Renders both the value and segment tables into the wave's data.
 */
#include "audio/WaveCubic.h"

#include "state/WaveData.h"

void WaveCubic::evaluate()
{
    getBuilder().evaluate(*getData().sampleTable, *getData().segmentTable);
}
