/*
 * Keeps the instance's musical clock: the sample rate, the tempo, the play state and a ring of
 * per-sample quarter-note positions. `prepare` sets the rates and sizes the ring. At each block
 * start, `updateFromPlayHead` reads the host position, takes the host's position only on a real
 * jump, back-fills past positions when playback starts, and writes the block's positions plus a
 * prediction of the next block. `advance` then moves the position on by the samples played.
 * Construction also builds a float-mantissa table, seeds the random generators and reads the
 * polyphony preference, and sample-rate listeners hear of every rate change.
 */
#include "audio/AudioMath.h"

#include "audio/HostPosition.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <random>

namespace
{
// The past that is kept readable before a playback start.
int historySamples(double sampleRate)
{
    // At 48000 Hz this is 768 samples; at 44100 Hz it is ceil(705.6) = 706.
    return static_cast<int>(std::ceil(0.016 * sampleRate));
}

// Host jumps this small are jitter: the own sample count is more exact.
bool isResync(double difference)
{
    // At 120 bpm, 0.001 quarter notes is 0.5 ms, or 24 samples at 48 kHz. A difference below 1e-10
    // also takes the host's value, which is practically the same anyway.
    const double distance = std::abs(difference);
    return distance > 0.001 || distance < 1e-10;
}
} // namespace

AudioMath::AudioMath(ServiceProvider& serviceProvider, const Preferences* userPreferences)
    : ServiceProviderCarrier(&serviceProvider), preferences(userPreferences)
{
    fillMantissaTable();
    seedRandomGenerators();
    if (preferences != nullptr)
        polyphony = parsePolyphony(preferences->read(PreferenceKeys::MasterPolyphony)).value_or(polyphony);
}

std::optional<int> AudioMath::parsePolyphony(const juce::String& text)
{
    // Accepts only 1 to 10 decimal digits. "0" and "2147483648" are refused by the range check
    // that follows.
    if (text.isEmpty() || text.length() > 10 || !text.containsOnly("0123456789"))
        return std::nullopt;
    const auto value = text.getLargeIntValue();
    if (value <= 0 || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void AudioMath::fillMantissaTable()
{
    // 2^23, the width of a float's mantissa. Entry k holds the mantissa of 2^((k + 0.5) / size),
    // the middle of its bin, clamped so that it never reaches 2^23.
    constexpr double mantissaScale = 8388608.0;
    constexpr auto largestMantissa = static_cast<std::uint32_t>(mantissaScale) - 1;
    mantissaTable.resize(mantissaTableSize);
    for (int k = 0; k < mantissaTableSize; ++k)
    {
        const double power = std::exp2((k + 0.5) / mantissaTableSize);
        const auto mantissa = static_cast<std::uint32_t>(std::floor((power - 1.0) * mantissaScale));
        mantissaTable[static_cast<std::size_t>(k)] = std::min(mantissa, largestMantissa);
    }
}

void AudioMath::seedRandomGenerators()
{
    const auto now = std::time(nullptr);
    std::srand(static_cast<unsigned>(now));
    // minstd_rand takes a seed of 0 as 1, as the generator needs.
    std::minstd_rand generator(static_cast<std::uint32_t>(now));
    const auto first = static_cast<std::uint32_t>(generator());
    randomState = {first, first};
}

void AudioMath::prepare(int newBlockSize, double newSampleRate)
{
    // A host handing no usable rate keeps the last one rather than breaking every node.
    if (!(newSampleRate > 0.0) || !std::isfinite(newSampleRate))
        return;
    if (newSampleRate == sampleRate && newBlockSize == blockSize)
        return;
    const bool rateChanged = newSampleRate != sampleRate;
    sampleRate = newSampleRate;
    sampleRateF = static_cast<float>(newSampleRate);
    inverseSampleRate = 1.0 / newSampleRate;
    inverseSampleRateF = static_cast<float>(inverseSampleRate);
    blockSize = newBlockSize;
    // At 48 kHz with blocks of 512, this is 768 + 3 × 4096 = 13056 entries.
    ppqRing.reallocate(historySamples(sampleRate) + 3 * std::max(blockSize, 4096));
    ppqRing.blockStart = 0;
    // A change of block size alone reallocates the ring but notifies no listener.
    if (rateChanged)
        notifySamplerateChanged();
}

void AudioMath::updateFromPlayHead(const juce::Optional<juce::AudioPlayHead::PositionInfo>& hostPosition,
                                   int numSamples, TempoScaling scaling)
{
    const auto position = HostPosition::usable(hostPosition);
    const bool wasPlaying = isPlaying();
    const bool nowPlaying = position.hasValue() && position->getIsPlaying();
    playing.store(nowPlaying, std::memory_order_relaxed);
    bpm = readTempo(position, scaling);
    if (nowPlaying)
    {
        const double hostPpq = position->getPpqPosition().orFallback(0.0);
        if (isResync(hostPpq - ppqPosition))
            ppqPosition = hostPpq;
    }
    // On the switch to playing, the ring restarts and the last 16 ms are back-filled, so positions
    // just before the start can be read.
    if (nowPlaying && !wasPlaying)
    {
        ppqRing.writeIndex = 0;
        ppqRing.blockStart = 0;
        backFill(historySamples(sampleRate));
    }
    writeBlockPositions(numSamples);
}

double AudioMath::readTempo(const juce::Optional<juce::AudioPlayHead::PositionInfo>& position,
                            TempoScaling scaling) const
{
    if (!position.hasValue())
        return 1.0;
    const double tempo = position->getBpm().orFallback(120.0);
    // Mode 1 scales the tempo by the time signature's denominator: 120 bpm in 6/8 becomes 240 when
    // multiplying and 60 when dividing. A denominator of 0 in the dividing branch leaves the tempo
    // as it is.
    if (scaling.mode != 1)
        return tempo;
    const auto signature = position->getTimeSignature();
    const double denominator = signature.hasValue() ? signature->denominator : 4.0;
    // A large denominator would carry the tempo beyond what the host may give.
    if (scaling.multiplyByDenominator)
        return std::clamp(tempo * std::abs(denominator / 4.0), 1.0, HostPosition::maxTempo);
    if (denominator > 0.0)
        return std::clamp(tempo * 4.0 / denominator, 1.0, HostPosition::maxTempo);
    return tempo;
}

void AudioMath::backFill(int pastSamples)
{
    if (pastSamples == 0)
    {
        ppqRing.entry(0) = ppqPosition;
        return;
    }
    ensureRingCapacity(ppqRing, pastSamples + 1);
    const double perSample = ppqPerSample();
    // Entry −k lies k samples back in time, so the back-filled positions fall below the current
    // position.
    for (int k = 0; k <= pastSamples; ++k)
        ppqRing.entry(-k) = ppqPosition - k * perSample;
}

void AudioMath::writeBlockPositions(int numSamples)
{
    if (numSamples <= 0)
    {
        ppqRing.entry(ppqRing.writeIndex) = ppqPosition;
        return;
    }
    // The block's own samples and a prediction of the next block, which that block overwrites.
    const int written = 2 * numSamples;
    ensureRingCapacity(ppqRing, written);
    ppqRing.blockStart = ppqRing.writeIndex;
    const double span = (ppqPosition + written * ppqPerSample()) - ppqPosition;
    // (k / written) × span as k × (span / written): the same for blocks of a power of two, within an
    // ulp otherwise, and no division per entry.
    const double step = span / written;
    const int start = ppqRing.writeIndex;
    // Example: with 16384 entries, a start at 16000 and 1024 entries to write, 384 go to the end
    // of the ring and the rest continue from index 0 at k = 384.
    const int untilWrap = std::min(written, ppqRing.size() - start);
    fillPositions(ppqRing.positions.data() + start, 0, untilWrap, step);
    fillPositions(ppqRing.positions.data(), untilWrap, written - untilWrap, step);
    ppqRing.writeIndex = (ppqRing.writeIndex + numSamples) & ppqRing.mask;
}

void AudioMath::fillPositions(double* entries, int first, int count, double step) const
{
    const double position = ppqPosition;
    for (int k = 0; k < count; ++k)
        entries[k] = position + static_cast<double>(first + k) * step;
}

void AudioMath::advance(int samples)
{
    // At 120 bpm, 512 samples at 48 kHz advance the position by 2 × 0.010667 ≈ 0.0213 quarter
    // notes.
    ppqPosition += bpm / 60.0 * (samples / sampleRate);
    ppqRing.blockStart = (ppqRing.blockStart + samples) & ppqRing.mask;
}

void AudioMath::resetPositionHistory()
{
    // Restarts at position zero, with the back-filled history holding negative positions.
    ppqPosition = 0.0;
    ppqRing.writeIndex = 0;
    ppqRing.blockStart = 0;
    backFill(historySamples(sampleRate));
}

void AudioMath::ensureRingCapacity(PositionRing& ring, int size)
{
    // The ring only grows, never shrinks.
    if (ring.size() < size)
        ring.reallocate(size);
}

void AudioMath::addSamplerateListener(AbstractListener& listener)
{
    addListener(&listener);
    // A newly added listener hears the current rate at once, without waiting for a change.
    listener.samplerateChanged(sampleRate);
}

void AudioMath::notifySamplerateChanged()
{
    const double rate = sampleRate;
    notify([rate](AbstractListener& listener) { listener.samplerateChanged(rate); });
}
