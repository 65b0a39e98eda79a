#pragma once

#include "audio/Wave.h"
#include "audio/WaveCubic.h"
#include "document/Defs.h"
#include "state/EnumArrayModel.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveData.h"

#include <array>
#include <memory>
#include <vector>

class PluginState;

// The evaluators of the sixteen waves of one document, rendering through one shared scratch table.
// Building a set gives every wave that is rendered fresh tables; every wave starts out to be rendered.
class WaveSet
{
public:
    using Waves = EnumArrayModel<IndexedWaveStateModel, Defs::WaveId>;
    using WaveDatas = EnumArrayModel<WaveData, Defs::WaveId>;

    static constexpr int numWaves = Waves::numElements;

    // Pairs wave i of `waves` with element i of `waveDatas`. Allocates; not for the audio thread.
    WaveSet(Waves& waves, WaveDatas& waveDatas);
    ~WaveSet();

    WaveSet(const WaveSet&) = delete;
    WaveSet& operator=(const WaveSet&) = delete;

    // Renders every changed wave whose data asks to be rendered.
    void update();

    Wave& getWave(int index) const;
    // The wave of that model (by id); null for a model of another document.
    Wave* findWave(const StateModel& model) const;

private:
    std::vector<float> scratch;
    std::array<std::unique_ptr<Wave>, numWaves> waves;
};

// The set over a document's "waves" and "waveDatas", owned by the caller.
std::unique_ptr<WaveSet> createWaveSet(PluginState& document);
