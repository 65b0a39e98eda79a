#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The same stereo noise for every benchmark that streams audio, so their figures compare.
inline juce::AudioBuffer<float> stereoNoise(int numSamples)
{
    juce::Random random(3);
    juce::AudioBuffer<float> buffer(2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample(channel, i, random.nextFloat() - 0.5f);
    return buffer;
}
