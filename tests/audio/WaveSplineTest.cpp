/*
 * Tests the cubic B-spline that shapes a wave. collectWrappedWavePoints turns points into a knot
 * list, repeating each point by its curve type: hard three times, medium twice and soft once. It
 * also wraps three knots one period before the list and three one period after it.
 * sampleWaveSpline and evaluateSplineAtX read values from that list. The helpers build knot lists
 * for one period of P = 8192, flatten them into (x, y) pairs, and compute an independent reference
 * value by bisection over the basis form.
 */
#include "audio/WaveSpline.h"
#include "WaveTestPoints.h"
#include "audio/SplineSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr int P = 8192;

WavePointsBuffer knotsOf(const TestPoints& points, const NextWaveYProvider* provider = nullptr)
{
    WavePointsBuffer knots;
    // The 1 asks for one period, so wrapped copies are shifted by P.
    collectWrappedWavePoints(knots, points, 1, provider);
    return knots;
}

std::vector<std::pair<int, float>> listOf(const WavePointsBuffer& knots)
{
    std::vector<std::pair<int, float>> list;
    for (int i = 0; i < knots.count; ++i)
        list.emplace_back(knots.x[i], knots.y[i]);
    return list;
}

// The B-spline in its basis-function form, evaluated independently of the sampler's polynomials.
double basis(double t, double p0, double p1, double p2, double p3)
{
    // The four weights sum to 6 for any t. At t = 0 the value is (p0 + 4p1 + p2)/6, and at t = 1
    // it is (p1 + 4p2 + p3)/6.
    const double s = 1.0 - t;
    return (s * s * s * p0 + (3 * t * t * t - 6 * t * t + 4) * p1 +
            (-3 * t * t * t + 3 * t * t + 3 * t + 1) * p2 + t * t * t * p3) /
           6.0;
}

// The spline's value at position x: the segment that covers x, solved by bisection.
double referenceAt(const WavePointsBuffer& k, int x)
{
    // Each window of four neighbouring knots is one segment. Its x range runs from the curve's x
    // at t = 0 to its x at t = 1, half-open.
    for (int u = 0; u + 3 < k.count; ++u)
    {
        const int* kx = k.x + u;
        const float* ky = k.y + u;
        // A window whose four x values are all equal covers no positions, so it is skipped.
        if (kx[3] == kx[0] || kx[3] == 0)
            continue;
        const double start = basis(0.0, kx[0], kx[1], kx[2], kx[3]);
        const double end = basis(1.0, kx[0], kx[1], kx[2], kx[3]);
        if (x < start || x >= end)
            continue;
        double lo = 0.0, hi = 1.0;
        // Sorted knots make x(t) rise with t. Bisection keeps x(lo) < x ≤ x(hi), and 200 halvings
        // go far past double precision.
        for (int i = 0; i < 200; ++i)
        {
            const double mid = 0.5 * (lo + hi);
            (basis(mid, kx[0], kx[1], kx[2], kx[3]) < x ? lo : hi) = mid;
        }
        // The y value is evaluated at the same parameter t at which the x curve reaches the
        // position.
        return basis(lo, ky[0], ky[1], ky[2], ky[3]);
    }
    ADD_FAILURE() << "no segment covers " << x;
    return 0.0;
}

// Stands in for the next wave in the editor view by always giving −0.25.
struct Next : NextWaveYProvider
{
    float getNextValue() const override { return -0.25f; }
};
} // namespace

TEST(WaveSpline, KnotListsFromPoints)
{
    using Knots = std::vector<std::pair<int, float>>;
    struct Case
    {
        const char* name;
        TestPoints points;
        Knots knots;
    };
    for (const auto& c : {
             Case{"no points", {}, {}},
             Case{"one point is flat",
                  {{3000, 0.5f, hard}},
                  {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {P, 0.5f}, {P, 0.5f}, {P, 0.5f}}},
             Case{"two soft points over four periods",
                  {{1000, 0.2f, soft}, {5000, -0.6f, soft}},
                  {{5000 - 2 * P, -0.6f},
                   {1000 - P, 0.2f},
                   {5000 - P, -0.6f},
                   {1000, 0.2f},
                   {5000, -0.6f},
                   {1000 + P, 0.2f},
                   {5000 + P, -0.6f},
                   {1000 + 2 * P, 0.2f}}},
             Case{"curve types repeat, the list wraps",
                  {{0, 1.0f, hard}, {4096, -1.0f, medium}},
                  {{-P, 1.0f}, // the last three knots, one period early
                   {4096 - P, -1.0f},
                   {4096 - P, -1.0f},
                   {0, 1.0f},
                   {0, 1.0f},
                   {0, 1.0f},
                   {4096, -1.0f},
                   {4096, -1.0f},
                   {P, 1.0f}, // the first three, one period late
                   {P, 1.0f},
                   {P, 1.0f}}},
             Case{"curve types outside 1..3 count as the nearest",
                  {{0, 0.0f, 0}, {100, 1.0f, 7}},
                  {{100 - P, 1.0f},
                   {100 - P, 1.0f},
                   {100 - P, 1.0f},
                   {0, 0.0f},
                   {100, 1.0f},
                   {100, 1.0f},
                   {100, 1.0f},
                   {P, 0.0f},
                   {100 + P, 1.0f},
                   {100 + P, 1.0f}}},
         })
    {
        SCOPED_TRACE(c.name);
        // In these cases, a single point becomes a flat list of triple knots at 0 and P. Curve
        // types 0 and 7 clamp to one and three copies, as the last case shows.
        EXPECT_EQ(listOf(knotsOf(c.points)), c.knots);
    }
}

TEST(WaveSpline, KnotListNeverOverflows)
{
    TestPoints many;
    for (int i = 0; i < 30; ++i)
        many.push_back({i * 270, i % 2 == 0 ? 1.0f : -1.0f, hard});
    const auto knots = knotsOf(many);
    // Thirty knots from the ten kept hard points, plus three wrapped knots on each side, make 36.
    ASSERT_EQ(knots.count, 36); // the first ten hard points, wrapped
    EXPECT_EQ(knots.x[0], 9 * 270 - P);
    EXPECT_EQ(knots.x[35], P);
}

TEST(WaveSpline, EditorViewRunsIntoTheNextWave)
{
    Next next;
    EXPECT_EQ(listOf(knotsOf({}, &next)),
              (std::vector<std::pair<int, float>>{{P, -0.25f}, {P, -0.25f}, {P, -0.25f}}));
    const auto knots = knotsOf({{0, 1.0f, soft}, {4000, 0.0f, medium}}, &next);
    // With a provider, nothing is wrapped before 0, and the list ends in three knots at P. Here
    // that gives 1 soft + 2 medium + 3 closing = 6 knots. With no points, only those three closing
    // knots remain, each holding the provider's −0.25.
    EXPECT_EQ(knots.count, 6);
    EXPECT_EQ(knots.x[0], 0);
    EXPECT_EQ(knots.x[5], P);
}

TEST(WaveSpline, SampledTableMatchesTheSpline)
{
    struct Case
    {
        const char* name;
        TestPoints points;
    };
    for (const auto& c : {
             Case{"one point", {{2000, 0.75f, soft}}},
             Case{"two soft", {{1000, 0.8f, soft}, {5000, -0.6f, soft}}},
             Case{"soft between hard", {{1000, -1.0f, hard}, {3000, 1.0f, soft}, {6000, -1.0f, hard}}},
             Case{"ten hard",
                  {{0, 1.0f, hard},
                   {800, -1.0f, hard},
                   {1700, 0.5f, hard},
                   {2600, -0.5f, hard},
                   {3000, 0.9f, hard},
                   {4100, -0.9f, hard},
                   {5000, 0.2f, hard},
                   {6400, -0.3f, hard},
                   {7000, 1.0f, hard},
                   {8000, -1.0f, hard}}},
             Case{"points at 0 and 8192", {{0, -1.0f, hard}, {2048, 1.0f, medium}, {8192, -1.0f, hard}}},
             Case{"mixed curve types",
                  {{0, 0.0f, soft},
                   {1500, 1.0f, medium},
                   {2000, -0.4f, soft},
                   {6000, 0.7f, hard},
                   {7900, -1.0f, medium}}},
         })
    {
        SCOPED_TRACE(c.name);
        const auto knots = knotsOf(c.points);
        // The table is prefilled with 99, so any entry the sampler leaves unwritten fails the
        // comparison.
        std::vector<float> table(P, 99.0f);
        sampleWaveSpline(knots, table.data(), P);
        for (int x = 0; x < P; ++x)
            ASSERT_NEAR(table[static_cast<std::size_t>(x)], referenceAt(knots, x), 1e-5) << "at " << x;
        for (const auto& point : c.points)
        {
            // Three equal knots make the curve pass exactly through a hard point. Only points
            // below P are checked, because the table stops at 8191.
            if (point.factor == hard && point.x < P)
            {
                EXPECT_EQ(table[static_cast<std::size_t>(point.x)], point.y) << "hard point at " << point.x;
            }
        }
    }
}

TEST(WaveSpline, EmptyListLeavesTheTable)
{
    std::vector<float> table(P, 99.0f);
    // With no knots, the sampler writes nothing, and every 99 stays in place.
    sampleWaveSpline(knotsOf({}), table.data(), P);
    EXPECT_EQ(table, std::vector<float>(P, 99.0f));
}

TEST(WaveSpline, SoftPointBetweenHardPointsPeaksAtAThird)
{
    const auto knots = knotsOf({{1200, -1.0f, hard}, {3000, 1.0f, soft}, {6000, -1.0f, hard}});
    std::vector<float> table(P);
    sampleWaveSpline(knots, table.data(), P);
    // The window with knots 3000, 6000 and 6000 reaches its t = 0 value at x = (1200 + 12000 +
    // 6000)/6 = 3200. There y = (−1 + 4 − 1)/6 = 1/3, so the soft point is never reached.
    const int peak = (1200 + 4 * 3000 + 6000) / 6;
    EXPECT_NEAR(table[peak], 1.0f / 3.0f, 1e-6);
    EXPECT_LE(*std::max_element(table.begin(), table.end()), 1.0f / 3.0f + 1e-6f);
}

TEST(WaveSpline, PointsReachedThroughSharedPointers)
{
    std::vector<std::shared_ptr<const WavePoint>> shared{
        std::make_shared<const WavePoint>(WavePoint{10, 0.5f, hard})};
    WavePointsBuffer knots;
    // A period count of 2 puts the closing knots at 2 × P = 16384.
    collectWrappedWavePoints(knots, shared, 2, nullptr);
    EXPECT_EQ(listOf(knots),
              (std::vector<std::pair<int, float>>{
                  {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {2 * P, 0.5f}, {2 * P, 0.5f}, {2 * P, 0.5f}}));
}

TEST(WaveSpline, EvaluatingOnePositionGivesTheSampledValue)
{
    for (const auto& points : {TestPoints{{1000, 0.8f, soft}, {5000, -0.6f, soft}},
                               TestPoints{{0, 0.0f, soft},
                                          {1500, 1.0f, medium},
                                          {2000, -0.4f, soft},
                                          {6000, 0.7f, hard},
                                          {7900, -1.0f, medium}},
                               TestPoints{{2000, 0.3f, hard}}})
    {
        const auto knots = knotsOf(points);
        std::vector<float> table(P);
        sampleWaveSpline(knots, table.data(), P);
        for (int x = 0; x < P; ++x)
            ASSERT_NEAR(evaluateSplineAtX(knots, x), table[static_cast<std::size_t>(x)], 1e-5f) << x;
    }
    // An empty list evaluates to 0 at any position.
    EXPECT_EQ(evaluateSplineAtX(knotsOf({}), 100), 0.0f);
    Next next;
    const auto open = knotsOf({{0, 1.0f, hard}, {4000, 0.0f, soft}}, &next);
    // The hard triple at 0 gives exactly its y. Positions beyond the last segment of the open list
    // give 0.
    EXPECT_EQ(evaluateSplineAtX(open, 0), 1.0f);
    EXPECT_EQ(evaluateSplineAtX(open, P + 100), 0.0f); // beyond the last segment
}
