#pragma once

#include <cmath>

struct WavePointsBuffer;

// One piece of the uniform cubic B-spline over a wave's knots: four consecutive knots give x(t) and
// y(t) for t in [0, 1], both kept as polynomials times 6 (6·x(t) = A3·t³ + A2·t² + A1·t + A0). The
// wave tables and the wave editor's curve find t for a position with the same solution, so both show
// the same shape.
struct SplineSegment
{
    SplineSegment(const WavePointsBuffer& knots, int first);

    // Segments between equal outer knots, or ending at 0, cover no position of the cycle.
    bool isEmpty() const { return x3 == x0 || x3 == 0; }
    // Where the segment ends (exclusive); the next one starts there.
    double getEndX() const { return (x1 + 4.0 * x2 + x3) / 6.0; }
    // The last integer position before the end.
    int getLastX() const { return static_cast<int>(std::ceil(getEndX())) - 1; }
    // The t at which x(t) equals x, in closed form.
    double solve(double x) const;
    float valueAt(double t) const { return static_cast<float>((((C3 * t + C2) * t + C1) * t + C0) / 6.0); }

    int x0, x1, x2, x3;
    double A3, A2, A1, A0;
    double C3, C2, C1, C0;
};

namespace SplineRoots
{
// The root of t³ + a·t² + b·t + c that lies in [0, 1) where there is a choice.
double cubic(double a, double b, double c);
// The root of A2·t² + A1·t + c (A2 ≠ 0) that lies in [0, 1) where there is a choice.
double quadratic(double A2, double A1, double c);
} // namespace SplineRoots
