#pragma once

#include "audio/WavePointsBuffer.h"
#include "audio/WaveSpline.h"
#include "state/CubicSegment.h"
#include "state/WaveOctavesStorage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// The levels a wave's rendering derives next to its tables.
struct WaveLevels
{
    bool isVarying = false;
    float constantValue = 0.0f;
    // Entries 0 and 8191 of the value table; a constant wave leaves them as they were.
    float firstValue = 0.0f;
    float lastValue = 0.0f;
    // Where a one-shot comes to rest.
    float endValue = 0.0f;
};

// Renders drawn waves into their value and segment tables, one after another through one scratch
// table of a cycle's length. Allocates nothing.
class WaveTableBuilder
{
public:
    static constexpr int tableSize = WaveOctavesStorage<float>::count;

    // `scratch` holds tableSize floats and outlives the builder.
    explicit WaveTableBuilder(float* scratchTable) : scratch(scratchTable) {}

    // Classifies the points (ascending x) as constant or varying, samples a varying wave's spline
    // into the scratch table, and updates `levels`.
    template <class Points>
    void sample(const Points& points, WaveLevels& levels);

    // Fills the scratch table with one cycle as the oscillator plays it (a constant wave at its level),
    // for pictures of the wave.
    template <class Points>
    void sampleCycle(const Points& points);

    // Copies the sampled values into `values`.
    void evaluate(WaveOctavesStorage<float>& values) const;
    // Copies the sampled values into `values` and derives the periodic Catmull-Rom segments that the
    // oscillator plays.
    void evaluate(WaveOctavesStorage<float>& values, WaveOctavesStorage<Math::CubicSegment>& segments) const;

private:
    template <class Points>
    static float endValueOf(const Points& points, float fallback);

    float* scratch;
    WavePointsBuffer knots;
};

template <class Points>
void WaveTableBuilder::sample(const Points& points, WaveLevels& levels)
{
    const std::size_t count = WaveSpline::usedPointCount(points);
    if (count == 0)
    {
        levels.isVarying = false;
        levels.constantValue = 0.0f;
        levels.endValue = 0.0f;
        return;
    }
    const float firstY = WaveSpline::pointAt(points, 0).y;
    float spread = 0.0f;
    for (std::size_t i = 1; i < count; ++i)
        spread = std::max(spread, std::abs(WaveSpline::pointAt(points, i).y - firstY));
    if (!(spread > 0.0f))
    {
        levels.isVarying = false;
        levels.constantValue = firstY;
    }
    else
    {
        levels.isVarying = true;
        collectWrappedWavePoints(knots, points, 1, nullptr);
        sampleWaveSpline(knots, scratch, tableSize);
        levels.firstValue = scratch[0];
        levels.lastValue = scratch[tableSize - 1];
    }
    levels.endValue = endValueOf(points, levels.isVarying ? levels.lastValue : levels.constantValue);
}

template <class Points>
void WaveTableBuilder::sampleCycle(const Points& points)
{
    WaveLevels levels;
    sample(points, levels);
    if (!levels.isVarying)
        std::fill_n(scratch, tableSize, levels.constantValue);
}

// A hard point at the very end of the cycle (or, failing that, at its very start) is where a
// one-shot rests; otherwise the wave's last value.
template <class Points>
float WaveTableBuilder::endValueOf(const Points& points, float fallback)
{
    const std::size_t count = WaveSpline::usedPointCount(points);
    const auto isHard = [](const auto& point) { return WaveSpline::knotsPerPoint(point.factor) == 3; };
    const float* found = nullptr;
    for (std::size_t i = count; i > 0 && WaveSpline::pointAt(points, i - 1).x >= tableSize - 1; --i)
        if (isHard(WaveSpline::pointAt(points, i - 1)))
            found = &WaveSpline::pointAt(points, i - 1).y;
    for (std::size_t i = 0; found == nullptr && i < count && WaveSpline::pointAt(points, i).x <= 0; ++i)
        if (isHard(WaveSpline::pointAt(points, i)))
            found = &WaveSpline::pointAt(points, i).y;
    return found != nullptr ? *found : fallback;
}
