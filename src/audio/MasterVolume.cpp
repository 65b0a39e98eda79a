/*
 * Reads the volume state once per block and scales every channel by it, skipping the multiply at
 * unity gain or when the buffer has no channels.
 */
#include "audio/MasterVolume.h"

#include "state/FloatState.h"

MasterVolume::MasterVolume(ServiceProvider& serviceProvider, const FloatState& volumeState)
    : AudioNode(serviceProvider), volume(volumeState)
{
}

void MasterVolume::process(juce::AudioBuffer<float>& buffer) const
{
    const float gain = volume.getValue();
    if (buffer.getNumChannels() > 0 && gain != 1.0f)
        buffer.applyGain(gain);
}
