#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A host transport: tempo, 4/4 time, playing flag and a sample position advanced per block.
class HostPlayHead : public juce::AudioPlayHead
{
public:
    HostPlayHead(double sampleRate, double bpm, bool playing);

    juce::Optional<PositionInfo> getPosition() const override;
    void advance(int numSamples);

private:
    double sampleRate;
    double bpm;
    bool playing;
    juce::int64 samplePosition = 0;
};
