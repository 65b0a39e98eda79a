#pragma once

#include "document/PluginState.h"
#include "state/StateModelModificationLogCarrier.h"
#include "state/WaveTestSupport.h"
#include "ui/UiDomainInstance.h"
#include "wave_editor/PenProvider.h"
#include "wave_editor/WaveControl.h"

#include <vector>

// A real plugin instance with a wave editor on its document's wave 3, the wave's points and edit log at hand.
struct WaveControlInstance
{
    void setWave(std::vector<WavePoint> const& points)
    {
        WaveStateModel::Data::createFrom(wave, points, StateUpdateContext{});
    }
    std::vector<WavePoint> points() const { return valuesOf(wave.getData()->points); }
    // The steps in the wave's edit log, or -1 without one.
    int logSteps()
    {
        auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(wave.getModifier().getData());
        return carrier != nullptr && carrier->getLog() != nullptr ? carrier->getLog()->getNumSteps() : -1;
    }

    UiDomainInstance ui;
    PluginState& document = ui.instance.uiDocument();
    IndexedWaveStateModel& wave = document.waves[Defs::WaveId::Wave3];
    WaveSettingsState& settings = document.waveSettings;
    PenProvider pens;
    WaveControl control{ui.services(), wave, settings, pens, false, nullptr};
};
