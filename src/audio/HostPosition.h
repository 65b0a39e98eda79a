#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

// What the block loop takes from a host's position. A tempo or a musical position that is no finite
// number, or lies beyond what a transport can mean, counts as not given, so that nothing derived from it
// turns the sound or the carried position into NaN; so does a frame or bar count too large to count on.
class HostPosition
{
public:
    using Position = juce::Optional<juce::AudioPlayHead::PositionInfo>;

    // Far above any music; keeps positions, phases and their sums finite at any sample rate in use.
    static constexpr double maxTempo = 1.0e6;
    // Beyond 2^53 quarter notes a double no longer tells one quarter note from the next.
    static constexpr double maxPpq = 9007199254740992.0;
    // A frame or bar count within this carries on by any count of samples or bars without overflow.
    static constexpr juce::int64 maxCount = juce::int64{1} << 53;

    // The tempo comes within 1..maxTempo; a tempo, position or bar start that is no number, a position
    // beyond maxPpq, or a frame or bar count beyond maxCount is left out.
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
        if (const auto frame = position->getTimeInSamples(); frame && !isUsableCount(*frame))
            position->setTimeInSamples({});
        if (const auto bar = position->getBarCount(); bar && !isUsableCount(*bar))
            position->setBarCount({});
        return position;
    }

    // Also for a count still in a double, which may be too large for an int64.
    static bool isUsableCount(double count) { return std::abs(count) <= static_cast<double>(maxCount); }

private:
    static bool isUsablePpq(double ppq) { return std::abs(ppq) <= maxPpq; }
};
