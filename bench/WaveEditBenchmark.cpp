/*
 * Times two wave-editing steps at the product's 381-pixel width. One is a single pen stroke
 * applied to a seven-point wave; the wave is rebuilt before every stroke, outside the measured
 * time, so each stroke meets the same points. The other times the query on a clipboard reader made
 * over a file of ten points that a separate writer stored. The reader's construction is left out
 * of the measured time.
 */
#include "GalleryStyles.h"
#include "UiBenchInstance.h"

#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveClipboard.h"
#include "wave_editor/WaveCurveSampler.h"
#include "wave_editor/WaveGridUtil.h"
#include "wave_editor/WaveGuiUtil.h"
#include "wave_editor/WavePenController.h"

#include <benchmark/benchmark.h>

namespace
{
// One pen stroke (the bump pen over a quarter of the cycle) into a wave of seven points, at the
// product's 381 pixels.
void applyPen(benchmark::State& state)
{
    UiBenchInstance ui(std::make_unique<GalleryStyles>());
    {
        juce::Component component;
        component.setSize(381, 179);
        IndexedWaveStateModel wave;
        WaveSettingsState settings(ui.services());
        settings.editMode.getModifier().setValue(3, StateUpdateContext{});
        WaveGuiUtil guiUtil(ui.services(), wave, component);
        WaveGridUtil gridUtil(settings, false);
        PenProvider pens;
        WaveCurveSampler sampler(wave, 1, nullptr);
        WavePenController pen(pens, guiUtil, gridUtil, sampler, {wave}, settings);
        std::vector<WavePoint> const points{{0, 1.0f, 3},    {900, -0.5f, 1},  {1700, 0.4f, 1},
                                            {3000, 1.0f, 3}, {5200, -0.6f, 1}, {6600, 0.8f, 2},
                                            {8192, 1.0f, 3}};
        // These previews run from x 95 to 190, about a quarter of the 381-pixel width. They are
        // set once, so every applyPen repeats the same stroke.
        pen.updatePreview(95, 60, false);
        pen.updatePreview(190, 120, true);
        for (auto _ : state)
        {
            state.PauseTiming();
            // Without this reset, each stroke would land on the previous stroke's result and the
            // work would drift between iterations.
            WaveStateModel::Data::createFrom(wave, points, StateUpdateContext{});
            state.ResumeTiming();
            pen.applyPen();
        }
    }
    // Runs the instance timer's message-side work only after the editing objects above have left
    // scope.
    ui.tick();
}
BENCHMARK(applyPen)->Unit(benchmark::kMicrosecond);

// Reading a clipboard file of ten points that another instance has just written.
void readClipboardFile(benchmark::State& state)
{
    juce::TemporaryFile file(".json");
    WaveStateModel wave;
    // Writes ten points at positions 0 to 7200 in steps of 800, with values from -0.5 to 0.4 and
    // kinds cycling 1, 2, 3.
    for (int i = 0; i < 10; ++i)
        wave.getDirectModifier().addPoint(i * 800, 0.1f * static_cast<float>(i) - 0.5f, 1 + i % 3,
                                          StateUpdateContext{});
    WaveClipboard writer(file.getFile());
    writer.store(wave);
    auto const written = file.getFile().getLastModificationTime();
    for (auto _ : state)
    {
        state.PauseTiming();
        WaveClipboard reader(file.getFile());
        state.ResumeTiming();
        benchmark::DoNotOptimize(reader.isEmpty());
    }
    benchmark::DoNotOptimize(written);
}
BENCHMARK(readClipboardFile)->Unit(benchmark::kMicrosecond);
} // namespace
