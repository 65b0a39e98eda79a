#pragma once

#include "audio/AbstractWaveProcessor.h"
#include "audio/AudioNode.h"
#include "audio/WaveSet.h"

#include <memory>

// Keeps the audio-side document's wave tables up to date with its wave models.
class WaveProcessor : public AudioNode, public AbstractWaveProcessor
{
public:
    // `waves` is the set over the audio-side document.
    WaveProcessor(ServiceProvider& serviceProvider, std::unique_ptr<WaveSet> waves);

    void update() override { waves->update(); }
    Wave& getWave(int index) override { return waves->getWave(index); }
    Wave* getWave(const StateModel& model) override { return waves->findWave(model); }

private:
    std::unique_ptr<WaveSet> waves;
};
