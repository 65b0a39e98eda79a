#pragma once

#include "audio/AudioNode.h"

#include <juce_audio_basics/juce_audio_basics.h>

class FloatState;

// The document's master volume, applied to the whole block last.
class MasterVolume : public AudioNode
{
public:
    MasterVolume(ServiceProvider& serviceProvider, const FloatState& volume);

    void process(juce::AudioBuffer<float>& buffer) const;

private:
    const FloatState& volume;
};
