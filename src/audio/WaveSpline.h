#pragma once

#include "audio/NextWaveYProvider.h"
#include "audio/WavePointsBuffer.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

// Turning a wave's drawn points into its spline and sampling it. Shared by the audio side's tables
// and the wave editor's drawing, which passes its own scale, table length and next-wave value.
namespace WaveSpline
{
// The editor never stores more; documents can, and a longer list would not fit the knot buffer.
constexpr int maxPoints = 10;
constexpr int period = 8192;

// Curve types: 1 soft, 2 medium, 3 hard; anything else a document holds counts as the nearest one.
inline int knotsPerPoint(int factor)
{
    return std::clamp(factor, 1, 3);
}

// A point list holds points or shared pointers to them.
template <class Element>
const auto& pointOf(const Element& element)
{
    if constexpr (requires { element->x; })
        return *element;
    else
        return element;
}

// The points of a list that take part in the spline: at most maxPoints, from the first.
template <class Points>
std::size_t usedPointCount(const Points& points)
{
    return std::min(std::size(points), static_cast<std::size_t>(maxPoints));
}

template <class Points>
const auto& pointAt(const Points& points, std::size_t index)
{
    return pointOf(points[index]);
}

// Completes the knots of `pointCount` points (already appended in order) into a periodic list, or
// ends them with three knots at the next wave's value.
void finishKnots(WavePointsBuffer& knots, int pointCount, int scaledPeriod,
                 const NextWaveYProvider* provider);
} // namespace WaveSpline

// Fills `knots` from points (a vector of points or of pointers to them) in ascending x: each point repeated
// by its curve type, x times `scale`, then wrapped around the cycle (or run into the provider's next-wave
// value).
template <class Points>
void collectWrappedWavePoints(WavePointsBuffer& knots, const Points& points, int scale,
                              const NextWaveYProvider* provider)
{
    knots.clear();
    const std::size_t count = WaveSpline::usedPointCount(points);
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto& point = WaveSpline::pointAt(points, i);
        for (int k = WaveSpline::knotsPerPoint(point.factor); k > 0; --k)
            knots.append(point.x * scale, point.y);
    }
    WaveSpline::finishKnots(knots, static_cast<int>(count), WaveSpline::period * scale, provider);
}

// Samples the spline over `knots` at every integer x in 0..size-1 into `table`; lists of fewer than
// four knots leave the table as it is.
void sampleWaveSpline(const WavePointsBuffer& knots, float* table, int size);

// The spline's value at one position, for drawing and hit-testing: the segment that covers x is
// solved for it exactly. 0 where no segment covers x.
float evaluateSplineAtX(const WavePointsBuffer& knots, int x);
