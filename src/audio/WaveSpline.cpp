#include "audio/WaveSpline.h"

#include "audio/SplineSegment.h"

#include <cmath>

namespace
{
// A single point is a flat line at its level.
void makeFlat(WavePointsBuffer& knots, int period)
{
    const float level = knots.y[0];
    knots.clear();
    for (int x : {0, 0, 0, period, period, period})
        knots.append(x, level);
}

// Two knots alone cannot be wrapped by three on each side: they are spread over four periods.
void spreadTwo(WavePointsBuffer& knots, int period)
{
    const int x0 = knots.x[0], x1 = knots.x[1];
    const float y0 = knots.y[0], y1 = knots.y[1];
    knots.clear();
    knots.append(x1 - 2 * period, y1);
    for (int shift = -period; shift <= period; shift += period)
    {
        knots.append(x0 + shift, y0);
        knots.append(x1 + shift, y1);
    }
    knots.append(x0 + 2 * period, y0);
}

// The last three knots go in front one period earlier, the first three after one period later.
void wrap(WavePointsBuffer& knots, int period)
{
    const WavePointsBuffer source = knots;
    const int n = source.count;
    knots.clear();
    for (int i = n - 3; i < n; ++i)
        knots.append(source.x[i] - period, source.y[i]);
    for (int i = 0; i < n; ++i)
        knots.append(source.x[i], source.y[i]);
    for (int i = 0; i < 3; ++i)
        knots.append(source.x[i] + period, source.y[i]);
}

// The knots' x only grows, so each segment continues where the previous one ended: the parameter of
// the next position is found by Newton's method from the previous one, extrapolated.
class SegmentSampler
{
public:
    explicit SegmentSampler(const SplineSegment& segmentToSample) : segment(segmentToSample) {}

    void fill(float* table, int first, int last)
    {
        const double scale = segment.A3 != 0.0 ? segment.A3 : 1.0;
        a = segment.A2 / scale;
        b = segment.A1 / scale;
        c = (segment.A0 - 6.0 * first) / scale;
        double t = segment.solve(first);
        table[first] = segment.valueAt(t);
        double step = 0.01;
        for (int n = first + 1; n <= last; ++n)
        {
            c -= 6.0 / scale;
            const double next = follow(t + step);
            step = next - t;
            t = next;
            table[n] = segment.valueAt(t);
        }
    }

private:
    double follow(double guess) const
    {
        if (segment.A3 == 0.0)
            return segment.A2 != 0.0 ? SplineRoots::quadratic(segment.A2, segment.A1, c) : -c / segment.A1;
        if (c == 0.0)
            return 0.0;
        return newton(guess);
    }

    double newton(double t) const
    {
        for (int iteration = 0; iteration < 32; ++iteration)
        {
            const double slope = (3.0 * t + 2.0 * a) * t + b;
            // Repeated knots flatten x(t) at a segment end; step past the flat spot instead.
            if (std::abs(slope) < 1e-5)
            {
                t += 0.001;
                continue;
            }
            const double next = t - (((t + a) * t + b) * t + c) / slope;
            if (std::abs(next - t) < 1e-4)
                return next;
            t = next;
        }
        return t;
    }

    const SplineSegment& segment;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};
} // namespace

void WaveSpline::finishKnots(WavePointsBuffer& knots, int pointCount, int scaledPeriod,
                             const NextWaveYProvider* provider)
{
    if (provider != nullptr)
    {
        const float next = provider->getNextValue();
        for (int k = 0; k < 3; ++k)
            knots.append(scaledPeriod, next);
        return;
    }
    if (pointCount == 1)
        makeFlat(knots, scaledPeriod);
    else if (knots.count == 2)
        spreadTwo(knots, scaledPeriod);
    else if (knots.count > 2)
        wrap(knots, scaledPeriod);
}

void sampleWaveSpline(const WavePointsBuffer& knots, float* table, int size)
{
    int next = 0;
    for (int first = 0; first + 3 < knots.count; ++first)
    {
        const SplineSegment segment(knots, first);
        if (segment.isEmpty())
            continue;
        const int last = std::min(size - 1, segment.getLastX());
        if (last < next)
            continue;
        SegmentSampler(segment).fill(table, next, last);
        next = last + 1;
    }
}

float evaluateSplineAtX(const WavePointsBuffer& knots, int x)
{
    const int count = knots.count;
    if (count < 4)
        return 0.0f;
    // The first knot at or after x (the last knot when x lies beyond all of them): the segments that
    // can cover x end there or later.
    const auto after = static_cast<int>(std::lower_bound(knots.x, knots.x + count, x) - knots.x);
    int start = std::max(3, std::min(after, count - 1));
    while (start >= 4 && (knots.x[start] >= x || knots.x[start - 1] == knots.x[start]))
        --start;
    for (int last = start; last < count; ++last)
    {
        const SplineSegment segment(knots, last - 3);
        if (segment.isEmpty() || segment.getLastX() < x)
            continue;
        return segment.valueAt(segment.solve(x));
    }
    return 0.0f;
}
