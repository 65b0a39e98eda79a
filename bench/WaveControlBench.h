#pragma once

#include "GalleryStyles.h"
#include "UiBenchInstance.h"
#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveControl.h"

#include <vector>

// A wave of ten points of every kind. The last may stop short of the cycle's end, so that a selection of
// all of them has room to move.
inline std::vector<WavePoint> tenPointWave(int lastPosition = 8192)
{
    return {{0, 1.0f, 3},    {32, -1.0f, 3},  {300, -0.9f, 2},  {900, -0.5f, 1}, {1700, 0.4f, 1},
            {3000, 1.0f, 3}, {4100, 0.2f, 2}, {5200, -0.6f, 1}, {6600, 0.8f, 2}, {lastPosition, 1.0f, 3}};
}

// The wave editor at the product's 381 pixels over a wave of ten points, in an instance with its UI open.
class WaveControlBench
{
public:
    explicit WaveControlBench(int lastPosition = 8192)
    {
        WaveStateModel::Data::createFrom(wave, tenPointWave(lastPosition), StateUpdateContext{});
        control.getGuiUtil().insets = {8, 0, 8, 0};
        control.setSize(381, 179);
    }

    UiBenchInstance ui{std::make_unique<GalleryStyles>()};
    WaveSettingsState settings{ui.services()};
    IndexedWaveStateModel wave;
    PenProvider pens;
    WaveControl control{ui.services(), wave, settings, pens, false, nullptr};
};
