#pragma once

#include "document/Defs.h"
#include "document/MidiExtState.h"
#include "document/OscControllerBeatRetriggeredSpeedType.h"
#include "document/PluginStateBase.h"
#include "document/WaveOscQuality.h"
#include "document/WaveSettingsState.h"
#include "state/BoolState.h"
#include "state/EnumArrayModel.h"
#include "state/EnumState.h"
#include "state/FloatState.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveData.h"

class ValueTreeAccessor;

// The product's plugin document: every setting a document keeps, and a few runtime members that are
// never stored (transient). Stored as "PluginState", version "4"; documents of the versions "1" to
// "3" are translated on their value tree before they are decoded.
class PluginState final : public DescribedStateModel<PluginState, PluginStateBase>
{
public:
    static constexpr char const* currentVersion = "4";

    // services: the instance-wide registry; its preferences decide whether the wave editor snaps.
    explicit PluginState(ServiceProvider& services);

    static void buildClassDescriptor(StateClassBuilder<PluginState>& builder);
    // The class descriptor inside the versioned one.
    static ComplexStateModelDescriptor<PluginState> const& getStaticClassDescriptor();

    // Version 2 added the per-wave one-shot end and the band split.
    static void translate1to2(ValueTreeAccessor& accessor);
    // Version 3 held the audio-trigger settings.
    static void translate2to3(ValueTreeAccessor& accessor);
    // Version 4 keeps them per plugin instance, outside the document.
    static void translate3to4(ValueTreeAccessor& accessor);

    // The default phase at which a one-shot run of the wave ends.
    static float getDefaultOneShotEndPhase(Defs::WaveId wave);

    FloatState& getMainVolume() override { return mainVolume; }

    // One cycle of the wave: 1/8, 1/4, 1/2 or 1/1 of a bar.
    EnumState<Defs::LfoLength> loopLength{Defs::LfoLength::Quarter};
    EnumState<Defs::WaveId> usedWave{Defs::WaveId::Wave1};
    EnumState<OscControllerBeatRetriggeredSpeedType> speedType{
        OscControllerBeatRetriggeredSpeedType::HostSync};
    // Per wave, the phase (0 to 1) at which a one-shot run ends. Starts at 0 with a default per wave.
    EnumArrayModel<FloatState, Defs::WaveId> oneShotEndPhase;
    MidiExtState midi{static_cast<MidiChannel>(1)};
    // Smooths every restart over 6 ms.
    BoolState triggerSmoothing{true};
    // Inverted at every restart, so that the editor can show each trigger.
    BoolState triggerIndicator{false};
    FloatState mix;
    BoolState bandOn{false};
    // 20 Hz * 2^(8 * value).
    FloatState bandFrequency;
    BoolState bandSolo{false};
    EnumArrayModel<IndexedWaveStateModel, Defs::WaveId> waves;
    EnumArrayModel<WaveData, Defs::WaveId> waveDatas;
    WaveSettingsState waveSettings;
    FloatState mainVolume{1.0f};
    // How the wave oscillator reads the tables; outside the class descriptor, so documents neither
    // store nor restore it, and nothing changes it.
    EnumState<WaveOscQuality> oscillatorQuality{WaveOscQuality::Cubic};

protected:
    // A new document on this one's registry, so that a clone (the snapshot of a recorded assignment)
    // exists although the descriptor makes none.
    std::unique_ptr<ComplexStateModel> createInstance() const override;
};
