#pragma once

#include "audio/AllPortsBase.h"
#include "document/Defs.h"
#include "state/EnumArrayModel.h"
#include "state/FloatState.h"
#include "state/WaveData.h"

// The product's ports: the block loop's input, sidechain and output, the voice's modulation, and the
// smoothed band frequency and mix, each next to the audio-side state it follows.
class AllPorts : public AllPortsBase
{
public:
    using WaveDatas = EnumArrayModel<WaveData, Defs::WaveId>;

    // A port that a value smoother fills from its state.
    struct StatePort
    {
        FloatState& state;
        Port<512, 1> port;
    };

    AllPorts(WaveDatas& waveDatas, FloatState& bandFrequencyState, FloatState& mixState)
        : waveDataList(waveDatas), bandFrequency{bandFrequencyState, {}}, mix{mixState, {}}
    {
    }

    Port<512, 1> modulation;
    WaveDatas& waveDataList;
    StatePort bandFrequency;
    StatePort mix;
};
