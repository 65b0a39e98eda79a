/*
 * Renders the wave tables of each loaded PluginState in afterLoad, and on the first such load
 * clones its waves as the presets that getPresetWave returns by index.
 */
#include "audio/TovrelStateTransmitter.h"

#include "audio/WaveSet.h"
#include "document/PluginState.h"

TovrelStateTransmitter::~TovrelStateTransmitter()
{
    // The cloned waves are released last first.
    while (!presetWaves.empty())
        presetWaves.pop_back();
}

StateModel const* TovrelStateTransmitter::getPresetWave(Defs::WaveId wave) const
{
    auto const index = static_cast<std::size_t>(wave);
    // An index past the stored waves, or any index before the first load, yields null.
    return index < presetWaves.size() ? presetWaves[index].get() : nullptr;
}

void TovrelStateTransmitter::afterLoad(TransmitTarget&, PluginStateLoader::Result& result)
{
    // Results that are not a PluginState are passed over untouched.
    auto* document = dynamic_cast<PluginState*>(result.state.get());
    if (document == nullptr)
        return;
    // Filled only while the list is empty, so later loads never replace the presets.
    if (presetWaves.empty())
        for (int i = 0; i < WaveSet::numWaves; ++i)
            presetWaves.push_back(document->waves.getElement(i)->clone());
    // The tables belong to the loaded document's wave data and travel with it to both trees.
    createWaveSet(*document)->update();
}
