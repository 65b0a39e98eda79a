#include "WaveControlBench.h"

#include <benchmark/benchmark.h>

namespace
{
// One hover update over the curve at the product's 381 pixels, away from the points, so the candidate is
// searched: every time position within 7 pixels of the pointer is evaluated on a wave of ten points.
void BM_HoverWithCandidateSearch(benchmark::State& state)
{
    WaveControlBench bench;
    auto& control = bench.control;
    auto& points = control.getPointsController();
    auto const& gui = control.getGuiUtil();
    // Halfway between the points at 1700 and 3000, on the curve.
    points.updateHover({}, {gui.columnOf(2350), 0});
    juce::Point<int> const onCurve{gui.columnOf(2350), juce::roundToInt(gui.positionOf(2350, 0.7f).y)};
    for (auto _ : state)
    {
        points.updateHover({}, onCurve);
        benchmark::DoNotOptimize(points.getCandidate());
    }
}
BENCHMARK(BM_HoverWithCandidateSearch)->Unit(benchmark::kMicrosecond);
} // namespace
