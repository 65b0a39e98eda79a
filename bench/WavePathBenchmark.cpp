#include "audio/WaveTableBuilder.h"
#include "state/WavePoint.h"
#include "ui/elements/WavePath.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// A wave preview redrawn after its wave changed: the cycle rendered by the engine's spline, then a line
// to each sample in the preview's path (45 x 26 less its borders).
void BM_RenderWavePreview(benchmark::State& state)
{
    const std::vector<WavePoint> points{{0, -1.0f, WavePoint::soft},
                                        {2000, 1.0f, WavePoint::medium},
                                        {2100, -0.8f, WavePoint::hard},
                                        {5000, 0.3f, WavePoint::soft},
                                        {7000, -0.2f, WavePoint::medium}};
    std::vector<float> cycle(WaveTableBuilder::tableSize);
    WaveTableBuilder renderer(cycle.data());
    for (auto _ : state)
    {
        renderer.sampleCycle(points);
        benchmark::DoNotOptimize(WavePath::fromSamples(cycle, {5.0f, 5.5f, 35.0f, 15.0f}));
    }
}
BENCHMARK(BM_RenderWavePreview)->Unit(benchmark::kMicrosecond);
} // namespace
