/*
 * Stores the reference span in seconds and subscribes to sample-rate changes.
 */
#include "audio/WaveAudioMath.h"

#include "audio/AudioMath.h"

WaveAudioMath::WaveAudioMath(AudioMath& audioMath, double referenceSpanSeconds)
    : referenceSpan(referenceSpanSeconds)
{
    audioMath.addSamplerateListener(*this);
}
