/*
 * Builds a point from the three values and forwards it to the virtual addPoint.
 */
#include "state/WaveStateModelModifier.h"

WavePoint const* WaveStateModelModifier::addPoint(int x, float y, int factor,
                                                  StateUpdateContext const& context)
{
    return addPoint(WavePoint{x, y, factor}, context);
}
