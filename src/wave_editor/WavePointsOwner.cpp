/*
 * Passes the old point and its replacement to the broadcaster's listeners.
 */
#include "wave_editor/WavePointsOwner.h"

void WavePointsOwner::notifyPointReplaced(WavePoint const* old, WavePoint const* replacement)
{
    notify([&](WavePointListener& listener) { listener.pointReplaced(old, replacement); });
}
