#include "WaveControlBench.h"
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
        WaveStateModel::Data::createFrom(wave, tenPointWave(), StateUpdateContext{});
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
