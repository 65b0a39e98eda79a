#pragma once

#include "document/Defs.h"
#include "document/PluginStateTransmitter.h"

#include <memory>
#include <vector>

class StateModel;

// The product's document service: renders the wave tables of every loaded document before it reaches
// the trees, and keeps the waves of the first loaded document (the default bank's) for the editor.
class TovrelStateTransmitter final : public PluginStateTransmitter
{
public:
    using PluginStateTransmitter::PluginStateTransmitter;
    ~TovrelStateTransmitter() override;

    // The wave as the first loaded document (the default bank) defines it; null before that load.
    StateModel const* getPresetWave(Defs::WaveId wave) const;

protected:
    void afterLoad(TransmitTarget& target, PluginStateLoader::Result& result) override;

private:
    std::vector<std::unique_ptr<StateModel>> presetWaves;
};
