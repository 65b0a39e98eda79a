#include "GalleryStyles.h"
#include "UiBenchInstance.h"
#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveControl.h"

#include <benchmark/benchmark.h>

namespace
{
// One hover update over the curve at the product's 381 pixels, away from the points, so the candidate is
// searched: every time position within 7 pixels of the pointer is evaluated on a wave of ten points.
void BM_HoverWithCandidateSearch(benchmark::State& state)
{
    UiBenchInstance ui(std::make_unique<GalleryStyles>());
    WaveSettingsState settings{ui.services()};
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
    {
        PenProvider pens;
        WaveControl control(ui.services(), wave, settings, pens);
        control.getGuiUtil().insets = {8, 0, 8, 0};
        control.setSize(381, 179);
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
}
BENCHMARK(BM_HoverWithCandidateSearch)->Unit(benchmark::kMicrosecond);
} // namespace
