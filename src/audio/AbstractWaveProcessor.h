#pragma once

#include "shell/Service.h"

class StateModel;
class Wave;

// The instance's wave evaluators as the block loop and the product see them.
class AbstractWaveProcessor : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AbstractWaveProcessor)

    // Renders the waves that changed; once per block on the audio thread, or by the message thread
    // while it holds the audio side because no block comes.
    virtual void update() = 0;
    // The wave of a `Defs::WaveId` index.
    virtual Wave& getWave(int index) = 0;
    // The wave of a wave model of the audio-side document; null for any other model.
    virtual Wave* getWave(const StateModel& model) = 0;
};
