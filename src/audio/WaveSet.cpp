/*
 * Builds and owns one cubic wave evaluator per wave of a document. Each one pairs the wave model
 * and the wave data at the same index and renders through a scratch table they all share.
 * Construction allocates tables for the waves whose data asks to be rendered. update then rebuilds
 * tables for those waves, and lookups go by index or by model id.
 */
#include "audio/WaveSet.h"

#include "document/PluginState.h"

#include <algorithm>

WaveSet::WaveSet(Waves& waveModels, WaveDatas& waveDatas)
    : scratch(static_cast<std::size_t>(WaveTableBuilder::tableSize))
{
    for (int i = 0; i < numWaves; ++i)
    {
        auto& data = *waveDatas.getElement(i);
        waves[static_cast<std::size_t>(i)] =
            std::make_unique<WaveCubic>(*waveModels.getElement(i), data, scratch.data());
        if (data.renderEnabled)
            allocateWaveTables(data);
    }
}

WaveSet::~WaveSet()
{
    // Waves are released from the last to the first, before the scratch vector they render into is
    // freed.
    for (auto wave = waves.rbegin(); wave != waves.rend(); ++wave)
        wave->reset();
}

void WaveSet::update()
{
    for (auto& wave : waves)
        if (wave->getData().renderEnabled)
            wave->buildWaveTables();
}

Wave& WaveSet::getWave(int index) const
{
    return *waves[static_cast<std::size_t>(index)];
}

// Sixteen ids: a look through all of them is as quick as a hash, and never holds an id the model
// has since left.
Wave* WaveSet::findWave(const StateModel& model) const
{
    const auto found =
        std::find_if(waves.begin(), waves.end(),
                     [&model](const auto& wave) { return wave->getModelId() == model.getId(); });
    return found != waves.end() ? found->get() : nullptr;
}

std::unique_ptr<WaveSet> createWaveSet(PluginState& document)
{
    return std::make_unique<WaveSet>(document.waves, document.waveDatas);
}
