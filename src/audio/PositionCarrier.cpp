#include "audio/PositionCarrier.h"

#include "audio/HostPosition.h"

#include <cmath>
#include <cstdlib>

namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;

// The tempo the block loop takes for a position without one.
double tempoOf(const PositionInfo& position)
{
    return position.getBpm().orFallback(120.0);
}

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
    // Bars of a vanishing length outnumber what a count can carry.
    const auto barCount = from.getBarCount();
    to.setBarCount(barCount && HostPosition::isUsableCount(bars)
                       ? juce::Optional<juce::int64>(*barCount + static_cast<juce::int64>(bars))
                       : juce::nullopt);
}
} // namespace

PositionCarrier::Position PositionCarrier::take(const Position& hostPosition, int numSamples,
                                                double sampleRate)
{
    Position position;
    if (hostPosition.hasValue())
    {
        position = received(*HostPosition::usable(hostPosition), sampleRate);
        last = position->getIsPlaying() ? position : Position();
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

PositionInfo PositionCarrier::received(PositionInfo position, double sampleRate) const
{
    if (!position.getIsPlaying() || position.getPpqPosition().hasValue())
        return position;
    if (continuesTheCarried(position))
    {
        position.setPpqPosition(carriedBy(elapsed, sampleRate).getPpqPosition());
    }
    else
    {
        const auto frame = static_cast<double>(position.getTimeInSamples().orFallback(0));
        position.setPpqPosition(frame / sampleRate * tempoOf(position) / 60.0);
    }
    const double length = barLength(position);
    position.setPpqPositionOfLastBarStart(std::floor(*position.getPpqPosition() / length) * length);
    return position;
}

// A tempo change comes at the frame the carried position has reached; a start or a jump elsewhere.
bool PositionCarrier::continuesTheCarried(const PositionInfo& position) const
{
    if (!last.hasValue() || !last->getPpqPosition().hasValue())
        return false;
    const auto frame = position.getTimeInSamples();
    const auto lastFrame = last->getTimeInSamples();
    return !frame.hasValue() || !lastFrame.hasValue() || std::llabs(*frame - (*lastFrame + elapsed)) <= 1;
}

PositionInfo PositionCarrier::carriedBy(juce::int64 samples, double sampleRate) const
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
        position.setPpqPosition(*ppq + seconds * tempoOf(*last) / 60.0);
        carryBars(*last, position);
    }
    return position;
}
