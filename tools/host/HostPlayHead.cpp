/*
 * Derives the whole position from the sample count alone. Only advance changes that count, and it
 * does so only while playing.
 */
#include "HostPlayHead.h"

HostPlayHead::HostPlayHead(double sampleRate_, double bpm_, bool playing_)
    : sampleRate(sampleRate_), bpm(bpm_), playing(playing_)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostPlayHead::getPosition() const
{
    // At 48000 Hz and 120 bpm, sample 96000 gives 2 s and 4 quarter notes. The last bar start is
    // then floor(4 / 4) × 4 = 4.
    const auto seconds = (double)samplePosition / sampleRate;
    const auto quarterNotes = seconds * bpm / 60.0;

    PositionInfo info;
    info.setBpm(bpm);
    info.setTimeSignature(TimeSignature{4, 4});
    info.setTimeInSamples(samplePosition);
    info.setTimeInSeconds(seconds);
    info.setPpqPosition(quarterNotes);
    info.setPpqPositionOfLastBarStart(std::floor(quarterNotes / 4.0) * 4.0);
    info.setIsPlaying(playing);
    return info;
}

void HostPlayHead::advance(int numSamples)
{
    if (playing)
        samplePosition += numSamples;
}
