/*
 * Holds one wave point across edits: the owner's replacement notices retarget the pointer, and
 * each get checks it by address against the wave's current points, nulling it for good once the
 * point has gone.
 */
#include "wave_editor/WaveControlSafePoint.h"

#include "state/WaveStateModel.h"

#include <algorithm>

WaveControlSafePoint::WaveControlSafePoint(WavePointsOwner& owner, WaveStateModel const& waveToWatch)
    : wave(waveToWatch)
{
    owner.addListener(this);
}

void WaveControlSafePoint::pointReplaced(WavePoint const* old, WavePoint const* replacement)
{
    if (point == old)
        point = replacement;
}

WavePoint const* WaveControlSafePoint::get()
{
    if (!isIn(wave, point))
        point = nullptr;
    return point;
}

bool WaveControlSafePoint::isIn(WaveStateModel const& wave, WavePoint const* point)
{
    auto const& points = wave.getPoints();
    auto const held = [point](auto const& candidate) { return candidate.get() == point; };
    // A null pointer never counts as present.
    return point != nullptr && std::any_of(points.begin(), points.end(), held);
}
