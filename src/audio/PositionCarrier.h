#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// LV2 hosts send a time position only when their transport starts or changes and leave it to the
// plugin to count on; JUCE's LV2 wrapper forgets it after every block. This carries the last playing
// position on by the samples processed since, as if the host had sent it again. JUCE's wrapper takes
// the musical position only from time:beat, which jalv and Ardour leave out: a playing position
// without one continues the carried one, or after a start or a jump counts from the host's frame.
class PositionCarrier
{
public:
    using Position = juce::Optional<juce::AudioPlayHead::PositionInfo>;

    // The position of a block of numSamples: the host's when it sent one, taken as HostPosition takes it,
    // else the carried one. A stopped transport is not carried.
    Position take(const Position& hostPosition, int numSamples, double sampleRate);
    void clear();

private:
    juce::AudioPlayHead::PositionInfo received(juce::AudioPlayHead::PositionInfo position,
                                               double sampleRate) const;
    bool continuesTheCarried(const juce::AudioPlayHead::PositionInfo& position) const;
    juce::AudioPlayHead::PositionInfo carriedBy(juce::int64 samples, double sampleRate) const;

    Position last;
    juce::int64 elapsed = 0;
};
