#pragma once

#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"
#include "shell/Service.h"

class AudioMath;

// The filters' view of the sample rate: turns the trigger settings' normalised cutoffs into one-pole
// coefficients at the rate the instance runs at.
class FilterAudioMath : public Service, public AbstractBroadcaster<SamplerateListener>::SingleListener
{
public:
    TOVREL_SERVICE_INTERFACE(FilterAudioMath)

    explicit FilterAudioMath(AudioMath& audioMath);

    void samplerateChanged(double newSampleRate) override;

    // The gain G = g / (1 + g), g = tan(pi f / rate), of a trapezoidal one-pole at the frequency a
    // normalised cutoff (0..1, ten octaves up from 20.6 Hz) stands for.
    float onePoleGain(float normalisedCutoff) const;

    float getSampleRate() const { return sampleRate; }

private:
    float sampleRate = 1.0f;
};
