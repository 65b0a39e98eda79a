#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

// What the block loop takes from a host's position. A tempo or a musical position that is no finite
// number, or lies beyond what a transport can mean, counts as not given, so that nothing derived from it
// turns the sound or the carried position into NaN.
class HostPosition
{
public:
    using Position = juce::Optional<juce::AudioPlayHead::PositionInfo>;

    // Far above any music; keeps positions, phases and their sums finite at any sample rate in use.
    static constexpr double maxTempo = 1.0e6;
    // Beyond 2^53 quarter notes a double no longer tells one quarter note from the next.
    static constexpr double maxPpq = 9007199254740992.0;

    // The tempo comes within 1..maxTempo; a tempo, position or bar start that is no number, or a position
    // beyond maxPpq, is left out.
    static Position usable(Position position)
    {
        if (!position.hasValue())
            return position;
        if (const auto bpm = position->getBpm())
            position->setBpm(std::isfinite(*bpm) ? juce::Optional<double>(std::clamp(*bpm, 1.0, maxTempo))
                                                 : juce::nullopt);
        if (const auto ppq = position->getPpqPosition(); ppq && !isUsablePpq(*ppq))
            position->setPpqPosition({});
        if (const auto barStart = position->getPpqPositionOfLastBarStart();
            barStart && !isUsablePpq(*barStart))
            position->setPpqPositionOfLastBarStart({});
        return position;
    }

private:
    static bool isUsablePpq(double ppq) { return std::abs(ppq) <= maxPpq; }
};
