#include "audio/PositionCarrier.h"

#include <cmath>

namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;

// A bar's length in quarter notes; hosts that give no time signature count in 4/4.
double barLength(const PositionInfo& position)
{
    const auto signature = position.getTimeSignature().orFallback(juce::AudioPlayHead::TimeSignature{});
    if (signature.numerator <= 0 || signature.denominator <= 0)
        return 4.0;
    return 4.0 * signature.numerator / signature.denominator;
}

// Bars and their starts move on with the position, counted from the bar the host last named.
void carryBars(const PositionInfo& from, PositionInfo& to)
{
    const auto fromPpq = from.getPpqPosition();
    const auto toPpq = to.getPpqPosition();
    if (!fromPpq.hasValue() || !toPpq.hasValue())
        return;
    const double length = barLength(from);
    const double barStart =
        from.getPpqPositionOfLastBarStart().orFallback(std::floor(*fromPpq / length) * length);
    const double bars = std::floor((*toPpq - barStart) / length);
    to.setPpqPositionOfLastBarStart(barStart + bars * length);
    if (const auto barCount = from.getBarCount())
        to.setBarCount(*barCount + static_cast<juce::int64>(bars));
}
} // namespace

PositionCarrier::Position PositionCarrier::take(const Position& hostPosition, int numSamples,
                                                double sampleRate)
{
    Position position = hostPosition;
    if (hostPosition.hasValue())
    {
        last = hostPosition->getIsPlaying() ? hostPosition : Position();
        elapsed = 0;
    }
    else if (last.hasValue())
    {
        position = carriedBy(elapsed, sampleRate);
    }
    elapsed += numSamples;
    return position;
}

void PositionCarrier::clear()
{
    last = Position();
    elapsed = 0;
}

juce::AudioPlayHead::PositionInfo PositionCarrier::carriedBy(juce::int64 samples, double sampleRate) const
{
    auto position = *last;
    const double seconds = static_cast<double>(samples) / sampleRate;
    position.setHostTimeNs({});
    if (const auto time = last->getTimeInSamples())
        position.setTimeInSamples(*time + samples);
    if (const auto time = last->getTimeInSeconds())
        position.setTimeInSeconds(*time + seconds);
    if (const auto ppq = last->getPpqPosition())
    {
        // The tempo the block loop takes for a position without one.
        const double bpm = last->getBpm().orFallback(120.0);
        position.setPpqPosition(*ppq + seconds * bpm / 60.0);
        carryBars(*last, position);
    }
    return position;
}
