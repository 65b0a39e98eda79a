/*
 * Benchmarks the modulation voice and the rebuilding of a wave table. BenchWave fills a wave model
 * from ten fixed points and has WaveCubic build its tables into WaveData, using a scratch buffer
 * of one table's size. Voice holds a provider, ports and states and wires them into a ToneTovrel
 * through its Connections. AudioMath is added before WaveAudioMath, which is built from a
 * reference to it, and is prepared for 512 samples at 48 kHz. The input is filled once with seeded
 * noise and marked varying before every block.
 */
#include "audio/AudioMath.h"
#include "audio/ToneTovrel.h"
#include "audio/WaveAudioMath.h"
#include "audio/WaveCubic.h"
#include "shell/ServiceProvider.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
// Positions run from 0 to 8192 with values between −1 and 1; the first and last points are both at
// −1.
const std::vector<WavePoint> tenPoints{{0, -1.0f, 3},    {500, -0.2f, 1}, {1400, 0.6f, 2}, {2600, 0.9f, 1},
                                       {3300, -0.4f, 3}, {4400, 0.1f, 1}, {5200, 0.7f, 2}, {6100, 1.0f, 3},
                                       {7300, 0.3f, 1},  {8192, -1.0f, 3}};

// A document wave of ten points and its data, rendered by the audio side's evaluator.
struct BenchWave
{
    BenchWave()
    {
        allocateWaveTables(data);
        WaveStateModel::Data::createFrom(model, tenPoints, StateUpdateContext{});
        wave.buildWaveTables();
    }

    IndexedWaveStateModel model;
    WaveData data;
    // Declared before wave, like model and data, so all three exist when WaveCubic is built from
    // them.
    std::vector<float> scratch = std::vector<float>(WaveTableBuilder::tableSize);
    WaveCubic wave{model, data, scratch.data()};
};

// The voice as the product runs it at 48 kHz, 120 bpm, on a steady stream of noise.
struct Voice
{
    Voice(OscControllerBeatRetriggeredSpeedType speed, bool band, bool smoothingOn)
        : speedType(speed), bandOn(band), smoothing(smoothingOn)
    {
        provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
        auto& math = provider.getService<AudioMath>(ServiceDomain::shared);
        provider.addService(ServiceDomain::shared,
                            std::make_unique<WaveAudioMath>(math, WaveAudioMath::tableSpanSeconds));
        math.prepare(512, 48000.0);
        math.resetPositionHistory();
        // A fixed seed gives the same noise input on every run.
        std::minstd_rand random(1);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        for (int i = 0; i < 512; ++i)
        {
            input.left[i] = noise(random);
            input.right[i] = noise(random);
        }
        mix.setConstant(0.8f);
        bandFrequency.setConstant(0.5f);
        // Built last, after the ports, states and wave it is wired to are in place.
        voice = std::make_unique<ToneTovrel>(
            provider,
            ToneTovrel::Connections{quality, input, modulation, mix, bandFrequency, output, loopLength,
                                    speedType, smoothing, bandOn, bandSolo, indicator, wave.data, endPhase});
    }

    void run(benchmark::State& state, bool triggerEveryBlock)
    {
        for (auto _ : state)
        {
            if (triggerEveryBlock)
                voice->noteOn({});
            // Set again every block before processing.
            input.varying = true;
            voice->process(512);
            benchmark::DoNotOptimize(output.left[511]);
        }
        state.SetItemsProcessed(state.iterations() * 512);
        // A rate inverted gives seconds per stereo sample: 1000 iterations of 512 samples in 0.01
        // s is 51.2 million per second, shown as about 19.5 ns.
        state.counters["perStereoSample"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * 512,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

    ServiceProvider provider;
    Port<512, 2> input;
    Port<512, 1> modulation;
    Port<512, 1> mix;
    Port<512, 1> bandFrequency;
    Port<512, 2> output;
    EnumState<WaveOscQuality> quality{WaveOscQuality::Cubic};
    EnumState<Defs::LfoLength> loopLength{Defs::LfoLength::Quarter};
    // Set from the constructor argument, as are bandOn and smoothing.
    EnumState<OscControllerBeatRetriggeredSpeedType> speedType;
    BoolState bandOn;
    BoolState bandSolo{false};
    BoolState smoothing;
    BoolState indicator{false};
    FloatState endPhase{1.0f};
    BenchWave wave;
    std::unique_ptr<ToneTovrel> voice;
};

// Oscillator and gain at 512 samples, host-synced: argument 0 band off, 1 band on.
void BM_ModulationVoice(benchmark::State& state)
{
    // A temporary voice built, run and destroyed in one statement; any nonzero argument turns the
    // band on.
    Voice(OscControllerBeatRetriggeredSpeedType::HostSync, state.range(0) != 0, false).run(state, false);
}
BENCHMARK(BM_ModulationVoice)->Arg(0)->Arg(1);

// The worst retriggered case: a smoothed restart in every block, band on.
void BM_ModulationVoiceRetriggeredEveryBlock(benchmark::State& state)
{
    // A note-on before every block, with smoothing and band on.
    Voice(OscControllerBeatRetriggeredSpeedType::MidiLoop, true, true).run(state, true);
}
BENCHMARK(BM_ModulationVoiceRetriggeredEveryBlock);

// Rebuilding one changed wave of ten points (done at most once per block).
void BM_WaveTableRebuild(benchmark::State& state)
{
    BenchWave wave;
    for (auto _ : state)
    {
        // The change notification comes before the rebuild in every iteration, as when the wave
        // changes.
        wave.wave.stateModelChanged(StateUpdateContext{}, wave.model, nullptr);
        wave.wave.buildWaveTables();
        // Reading the last segment entry keeps the rebuilt table observable.
        benchmark::DoNotOptimize(wave.data.segmentTable->entries[8191]);
    }
}
BENCHMARK(BM_WaveTableRebuild);
} // namespace
