/*
 * Builds one B-spline piece from four knots as polynomial coefficients scaled by 6, then maps a
 * position x back to the curve parameter t. solve turns 6·x(t) = 6x into a cubic, quadratic or
 * linear equation, depending on which leading coefficients vanish. SplineRoots solves it in closed
 * form, preferring the root in [0, 1).
 */
#include "audio/SplineSegment.h"

#include "audio/WavePointsBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
bool inUnitInterval(double t)
{
    return t >= 0.0 && t < 1.0;
}
} // namespace

SplineSegment::SplineSegment(const WavePointsBuffer& knots, int first)
    : x0(knots.x[first]), x1(knots.x[first + 1]), x2(knots.x[first + 2]), x3(knots.x[first + 3])
{
    const double y0 = knots.y[first], y1 = knots.y[first + 1], y2 = knots.y[first + 2],
                 y3 = knots.y[first + 3];
    // Evenly spaced knots 0, 1, 2, 3 give A3 = 0, A2 = 0, A1 = 6 and A0 = 6, so x(t) = t + 1, a
    // linear path.
    A3 = -static_cast<double>(x0) + 3.0 * x1 - 3.0 * x2 + x3;
    A2 = 3.0 * x0 - 6.0 * x1 + 3.0 * x2;
    A1 = 3.0 * x2 - 3.0 * x0;
    A0 = static_cast<double>(x0) + 4.0 * x1 + x2;
    C3 = -y0 + 3.0 * y1 - 3.0 * y2 + y3;
    C2 = 3.0 * y0 - 6.0 * y1 + 3.0 * y2;
    C1 = 3.0 * y2 - 3.0 * y0;
    C0 = y0 + 4.0 * y1 + y2;
}

double SplineSegment::solve(double x) const
{
    // The constant term of A3·t³ + A2·t² + A1·t + A0 − 6x = 0.
    const double offset = A0 - 6.0 * x;
    if (A3 != 0.0)
        return SplineRoots::cubic(A2 / A3, A1 / A3, offset / A3);
    if (A2 != 0.0)
        return SplineRoots::quadratic(A2, A1, offset);
    // Linear case. With the knots 0..3 and x = 1.5, the offset is 6 − 9 = −3 and t = 3/6 = 0.5.
    return -offset / A1;
}

double SplineRoots::cubic(double a, double b, double c)
{
    // With c = 0 the polynomial factors as t·(t² + a·t + b), so t = 0 is a root.
    if (c == 0.0)
        return 0.0;
    // Cardano form: substituting t = u − a/3 removes the square term, leaving the depressed cubic
    // in terms of Q and R.
    const double Q = (3.0 * b - a * a) / 9.0;
    const double R = a * (4.5 * b - a * a) / 27.0 - c / 2.0;
    const double discriminant = R * R + Q * Q * Q;
    const double shift = a / 3.0;
    // A positive discriminant means exactly one real root, which is given by the sum of the two
    // cube roots.
    if (discriminant > 0.0)
    {
        const double root = std::sqrt(discriminant);
        return std::cbrt(R + root) + std::cbrt(R - root) - shift;
    }
    if (discriminant == 0.0)
    {
        // A zero discriminant gives a single root 2s and a double root −s (before the shift); the
        // single root is preferred when it lies in [0, 1).
        const double s = std::cbrt(R);
        const double t = 2.0 * s - shift;
        return inUnitInterval(t) ? t : -s - shift;
    }
    // Rounding can push the cosine a hair past ±1, where acos has no value.
    const double cosine = std::clamp(R / std::sqrt(-Q * Q * Q), -1.0, 1.0);
    const double theta = std::acos(cosine) / 3.0;
    // A negative discriminant means three real roots, given by the trigonometric form m·cos(θ +
    // k·2π/3) − a/3.
    const double m = 2.0 * std::sqrt(-Q);
    constexpr double third = 2.0 * std::numbers::pi / 3.0;
    for (int k = 0; k < 2; ++k)
    {
        const double t = m * std::cos(theta + k * third) - shift;
        if (inUnitInterval(t))
            return t;
    }
    // When neither of the first two roots falls in [0, 1), the third is returned whatever its
    // value.
    return m * std::cos(theta + 2.0 * third) - shift;
}

double SplineRoots::quadratic(double A2, double A1, double c)
{
    const double p = A1 / A2;
    // These are the roots of t² + p·t + c/A2, namely −p/2 ± r, with the + root tried first.
    const double r = std::sqrt(p * p / 4.0 - c / A2);
    const double r1 = -p / 2.0 + r;
    return inUnitInterval(r1) ? r1 : -p / 2.0 - r;
}
