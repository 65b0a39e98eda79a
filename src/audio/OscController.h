#pragma once

#include "audio/OscCore.h"

// Decides an oscillator's rate and phase before each segment it renders.
class OscController
{
public:
    virtual ~OscController() = default;

    // Sets the rate from tempo and loop length.
    virtual void setFrequency(OscCore& osc) = 0;
    // Positions the oscillator for the next segment; `offset` is the latency in samples.
    virtual void sync(OscCore& osc, int offset) = 0;
    // Prepares and renders one segment.
    virtual void render(OscCore& osc, int numSamples, int offset)
    {
        sync(osc, offset);
        osc.wrapPhase();
        osc.render(numSamples, OscCore::waveMode);
    }
    // Whether triggers restart the wave.
    virtual bool isRetriggered() const = 0;
};
