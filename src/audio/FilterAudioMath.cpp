/*
 * Keeps the shared sample rate as a float, updated through the sample rate listener, and turns a
 * normalised cutoff into a one-pole gain at that rate.
 */
#include "audio/FilterAudioMath.h"

#include "audio/AudioMath.h"
#include "audio/TriggerMath.h"

FilterAudioMath::FilterAudioMath(AudioMath& audioMath)
{
    audioMath.addSamplerateListener(*this);
}

void FilterAudioMath::samplerateChanged(double newSampleRate)
{
    sampleRate = static_cast<float>(newSampleRate);
}

float FilterAudioMath::onePoleGain(float normalisedCutoff) const
{
    return TriggerMath::onePoleGain(TriggerMath::frequencyOf(normalisedCutoff), sampleRate);
}
