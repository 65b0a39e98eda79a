#include "audio/AudioMath.h"
#include "audio/RenderedWave.h"
#include "audio/ToneTovrel.h"
#include "audio/WaveTableBuilder.h"
#include "shell/ServiceProvider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
struct Point
{
    int x;
    float y;
    int factor;
};

const std::vector<Point> tenPoints{{0, -1.0f, 3},    {500, -0.2f, 1}, {1400, 0.6f, 2}, {2600, 0.9f, 1},
                                   {3300, -0.4f, 3}, {4400, 0.1f, 1}, {5200, 0.7f, 2}, {6100, 1.0f, 3},
                                   {7300, 0.3f, 1},  {8192, -1.0f, 3}};

// A wave rendered by the table builder, as the voice reads the used wave.
class BenchWave : public RenderedWave
{
public:
    BenchWave()
    {
        builder.sample(tenPoints, levels);
        builder.evaluate(*values, *segments);
    }

    bool isVarying() const override { return levels.isVarying; }
    float getConstantValue() const override { return levels.constantValue; }
    const WaveOctavesStorage<float>& getValueTable() const override { return *values; }
    const WaveOctavesStorage<Math::CubicSegment>& getSegmentTable() const override { return *segments; }

    std::vector<float> scratch = std::vector<float>(WaveTableBuilder::tableSize);
    WaveTableBuilder builder{scratch.data()};
    WaveLevels levels;
    std::unique_ptr<WaveOctavesStorage<float>> values = std::make_unique<WaveOctavesStorage<float>>();
    std::unique_ptr<WaveOctavesStorage<Math::CubicSegment>> segments =
        std::make_unique<WaveOctavesStorage<Math::CubicSegment>>();
};

// The voice as the product runs it at 48 kHz, 120 bpm, on a steady stream of noise.
struct Voice
{
    Voice(int speed, bool band, bool smoothingOn) : speedType(speed), bandOn(band), smoothing(smoothingOn)
    {
        provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
        auto& math = provider.getService<AudioMath>(ServiceDomain::shared);
        math.prepare(512, 48000.0);
        math.resetPositionHistory();
        std::minstd_rand random(1);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        for (int i = 0; i < 512; ++i)
        {
            input.left[i] = noise(random);
            input.right[i] = noise(random);
        }
        mix.setConstant(0.8f);
        bandFrequency.setConstant(0.5f);
        voice = std::make_unique<ToneTovrel>(
            provider, ToneTovrel::Connections{input, modulation, mix, bandFrequency, output,
                                              EnumStateValue(loopLength), EnumStateValue(speedType),
                                              smoothing, bandOn, bandSolo, indicator, wave, endPhase});
    }

    void run(benchmark::State& state, bool triggerEveryBlock)
    {
        for (auto _ : state)
        {
            if (triggerEveryBlock)
                voice->noteOn({});
            input.varying = true;
            voice->process(512);
            benchmark::DoNotOptimize(output.left[511]);
        }
        state.SetItemsProcessed(state.iterations() * 512);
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
    SimpleStateModel<int> loopLength{1};
    SimpleStateModel<int> speedType;
    SimpleStateModel<bool> bandOn;
    SimpleStateModel<bool> bandSolo{false};
    SimpleStateModel<bool> smoothing;
    SimpleStateModel<bool> indicator{false};
    SimpleStateModel<float> endPhase{1.0f};
    BenchWave wave;
    std::unique_ptr<ToneTovrel> voice;
};

// Oscillator and gain at 512 samples, host-synced: argument 0 band off, 1 band on.
void BM_ModulationVoice(benchmark::State& state)
{
    Voice(0, state.range(0) != 0, false).run(state, false);
}
BENCHMARK(BM_ModulationVoice)->Arg(0)->Arg(1);

// The worst retriggered case: a smoothed restart in every block, band on.
void BM_ModulationVoiceRetriggeredEveryBlock(benchmark::State& state)
{
    Voice(1, true, true).run(state, true);
}
BENCHMARK(BM_ModulationVoiceRetriggeredEveryBlock);

// Rebuilding one changed wave of ten points (done at most once per block).
void BM_WaveTableRebuild(benchmark::State& state)
{
    BenchWave wave;
    for (auto _ : state)
    {
        wave.builder.sample(tenPoints, wave.levels);
        wave.builder.evaluate(*wave.values, *wave.segments);
        benchmark::DoNotOptimize(wave.segments->entries[8191]);
    }
}
BENCHMARK(BM_WaveTableRebuild);
} // namespace
