/*
 * Builds a pen from its control points. The constructor turns them into wave points over one cycle
 * and wraps them into the stroke buffer. The sample table is rendered from that stroke only on
 * first request and is then cached.
 */
#include "wave_editor/WavePen.h"

#include "audio/WaveSpline.h"
#include "state/WavePoint.h"

#include <juce_core/juce_core.h>

#include <utility>

namespace
{
// The shape laid over one wave cycle, so the engine's renderer draws it.
std::vector<WavePoint> strokePointsOf(std::vector<WavePenPoint> const& points)
{
    std::vector<WavePoint> stroke;
    for (auto const& point : points)
        stroke.push_back({static_cast<int>(point.u * WaveSpline::period), point.v, point.factor});
    return stroke;
}
} // namespace

WavePen::WavePen(std::vector<WavePenPoint> controlPoints, bool zeroWidthAllowed)
    : zeroWidth(zeroWidthAllowed), points(std::move(controlPoints))
{
    jassert(points.size() >= 2);
    collectWrappedWavePoints(stroke, strokePointsOf(points), 1, nullptr);
}

std::vector<float> const& WavePen::getSampleTable() const
{
    if (!stale)
        return sampleTable;
    std::vector<float> cycle(WaveSpline::period, 0.0f);
    sampleWaveSpline(stroke, cycle.data(), WaveSpline::period);
    sampleTable.assign(tableSize, 0.0f);
    for (int i = 0; i < tableSize; ++i)
        sampleTable[static_cast<size_t>(i)] = cycle[static_cast<size_t>(i * WaveSpline::period / tableSize)];
    // The stroke is set only by the constructor, so once cleared the flag stays cleared.
    stale = false;
    return sampleTable;
}
