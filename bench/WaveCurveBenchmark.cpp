#include "shell/ServiceProvider.h"
#include "state/IndexedWaveStateModel.h"
#include "ui/services/TimerSlaves.h"
#include "wave_editor/WaveCurve.h"

#include <benchmark/benchmark.h>

namespace
{
// Rebuilding the wave editor's curve at the product's 381 pixels, for a wave of ten points of every kind.
void waveCurveRebuild(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    ServiceProvider services;
    services.addService(ServiceDomain::ui, std::make_unique<TimerSlaves>(&services));
    {
        IndexedWaveStateModel wave;
        WaveStateModel::Data::createFrom(wave,
                                         {{0, 1.0f, 3},
                                          {32, -1.0f, 3},
                                          {300, -0.9f, 2},
                                          {900, -0.5f, 1},
                                          {1700, 0.4f, 1},
                                          {3000, 1.0f, 3},
                                          {4100, 0.2f, 2},
                                          {5200, -0.6f, 1},
                                          {6600, 0.8f, 2},
                                          {8192, 1.0f, 3}},
                                         StateUpdateContext{});
        WaveCurve curve(services, wave);
        curve.setInsets({8, 0, 8, 0});
        curve.setSize(381, 179);
        for (auto _ : state)
            curve.updatePath();
    }
    services.clearDomain(ServiceDomain::ui);
}
BENCHMARK(waveCurveRebuild)->Unit(benchmark::kMicrosecond);
} // namespace
