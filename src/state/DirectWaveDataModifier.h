#pragma once

#include "state/DirectStateModelModifier.h"

class WaveData;

// The embedded modifier of a WaveData: copies a source's fields without notifying.
class DirectWaveDataModifier final : public DirectStateModelModifier<StateModelModifier, WaveData>
{
public:
    explicit DirectWaveDataModifier(WaveData& waveData);

    // Takes the source's tables only when it has tables; replaced tables go to the zone's disposer.
    void assignFrom(StateModel const& source, StateUpdateContext const& context) override;
};
