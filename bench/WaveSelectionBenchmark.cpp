#include "GalleryStyles.h"
#include "UiBenchInstance.h"
#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveControl.h"
#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"

#include <benchmark/benchmark.h>

namespace
{
juce::MouseEvent boxEvent(juce::Component& box, juce::Point<float> position)
{
    auto const now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            position,
            juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier),
            juce::MouseInputSource::defaultPressure,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &box,
            &box,
            now,
            position,
            now,
            1,
            true};
}

// One step of a drag of the selection box at the product's 381 pixels: the corners move within their
// limits and all ten points of the wave are placed anew inside them, as one change of the wave.
void BM_SelectionBoxDragStep(benchmark::State& state)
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
                                      {8000, 1.0f, 3}},
                                     StateUpdateContext{});
    {
        PenProvider pens;
        WaveControl control(ui.services(), wave, settings, pens);
        control.getGuiUtil().insets = {8, 0, 8, 0};
        control.setSize(381, 179);
        auto& controller = control.getSelectionController();
        auto& box = controller.createSelection();
        box.activateForModel(controller.selectionActive, false, false, nullptr);
        // Positions in the wave editor, delivered relative to the box wherever it is.
        auto const grab = box.getBounds().getCentre().toFloat();
        auto const at = [&](juce::Point<float> position)
        { return boxEvent(box, box.getLocalPoint(&control, position)); };
        box.beginDrag(box, at(grab));
        box.selectionChangeWithMouseDrag(box.getMoveTargets(), box, at(grab));
        // The box goes to and fro by up to four pixels: every step moves every point.
        int step = 0;
        for (auto _ : state)
        {
            auto const offset = static_cast<float>(1 + step++ % 4);
            box.selectionChangeWithMouseDrag(box.getMoveTargets(), box,
                                             at(grab + juce::Point<float>(offset, 0.0f)));
        }
        if (wave.getPoints().size() != 10)
            state.SkipWithError("The drag lost points");
        box.endDrag(box);
    }
}
BENCHMARK(BM_SelectionBoxDragStep)->Unit(benchmark::kMicrosecond);
} // namespace
