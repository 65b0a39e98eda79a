/*
 * Maps each audio segment onto the picture's entries. writeStereo first handles a pending reset,
 * then places the position from the oscillator phase for loops and restarts. It picks foldSlowly
 * when many samples share an entry, or fillQuickly when a sample spans entries, and then
 * publishes. The min/max accumulators and lastEntry carry over between segments. A one-shot stops
 * at the cycle's end until restarted.
 */
#include "audio/OscilloscopeLayerProcessor.h"

#include "audio/AudioMath.h"
#include "audio/OscilloscopeBuffer.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <cmath>

OscilloscopeLayerProcessor::OscilloscopeLayerProcessor(ServiceProvider& serviceProvider,
                                                       OscilloscopeBuffer& layerBuffer)
    : AudioNode(serviceProvider), audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      buffer(layerBuffer), size(layerBuffer.getColumnCount())
{
}

void OscilloscopeLayerProcessor::setTimeBase(float frequencyHz, float cyclePhase)
{
    frequency = frequencyHz;
    phase = cyclePhase;
    buffer.setFrequency(frequencyHz);
}

void OscilloscopeLayerProcessor::restart()
{
    restartPending = true;
    buffer.requestReset();
}

double OscilloscopeLayerProcessor::wrapped(double value) const
{
    // With size 382, -1.5 gives 380.5. A tiny negative value can round up to exactly 382 after the
    // addition, which the last line maps to 0.
    double result = std::fmod(value, static_cast<double>(size));
    if (result < 0.0)
        result += size;
    return result >= size ? 0.0 : result;
}

void OscilloscopeLayerProcessor::writeStereo(const float* left, const float* right, int numSamples,
                                             bool oneShot)
{
    if (buffer.takeResetRequest())
    {
        size = buffer.getColumnCount();
        // Keeps the position inside a column count that may have changed.
        position = wrapped(position);
        buffer.clear();
    }
    if (!oneShot || restartPending)
    {
        // Delay in cycles is delay × frequency / sampleRate. For example, 480 samples at 48000 Hz
        // and 2 Hz is 0.02 cycle, so phase 0.25 puts the position at 0.23 × 382 ≈ 87.9.
        const float delayInCycles = static_cast<float>(delay) / (audioMath.getSampleRateF() / frequency);
        position = static_cast<double>((phase - delayInCycles) * static_cast<float>(size));
        // A one-shot keeps a negative position. Entries below 0 are never written, so its picture
        // begins once the delayed signal reaches the cycle's start.
        if (!oneShot)
            position = wrapped(position);
    }
    // Cleared on every write, so only the first write after a restart re-anchors a one-shot.
    restartPending = false;

    // Entries per sample. At 2 Hz with 382 entries and 48000 Hz this is about 0.016, so foldSlowly
    // gathers about 63 samples per entry.
    const double perSample = 1.0 / (audioMath.getSampleRate() / (static_cast<double>(frequency) * size));
    // A finished one-shot writes and publishes nothing more until a restart.
    if (oneShot && position >= size)
        return;
    const float* const channels[2]{left, right};
    if (perSample < 1.0)
        foldSlowly(channels, numSamples, perSample, oneShot);
    else
        fillQuickly(channels, numSamples, perSample, oneShot);
    // One past the last entry reached, plus how far the position has moved into its current entry.
    buffer.publish(lastEntry + 1, static_cast<float>(position - std::floor(position)));
}

void OscilloscopeLayerProcessor::foldSlowly(const float* const (&channels)[2], int numSamples,
                                            double perSample, bool oneShot)
{
    for (int j = 0; j < numSamples; ++j)
    {
        // Clamped so the position rounding up at the cycle's end never indexes past the last
        // entry.
        const int index = std::min(size - 1, static_cast<int>(position));
        for (int c = 0; c < 2; ++c)
        {
            minimum[c] = std::min(minimum[c], channels[c][j]);
            maximum[c] = std::max(maximum[c], channels[c][j]);
        }
        // On entering a new entry, the accumulators are written at the new index; they hold every
        // sample since the last change, this one included. They then restart from this sample.
        if (index != lastEntry)
        {
            if (index >= 0)
                writeAccumulators(index);
            lastEntry = index;
            takeSample(channels, j);
        }
        position += perSample;
        if (position >= size)
        {
            // A one-shot stops at the cycle's end with zeroed accumulators; the loop case wraps
            // and resets lastEntry so entry 0 counts as new.
            if (oneShot)
            {
                std::fill(std::begin(minimum), std::end(minimum), 0.0f);
                std::fill(std::begin(maximum), std::end(maximum), 0.0f);
                return;
            }
            position -= size;
            lastEntry = -1;
        }
    }
}

void OscilloscopeLayerProcessor::fillQuickly(const float* const (&channels)[2], int numSamples,
                                             double perSample, bool oneShot)
{
    int first = 0;
    if (!oneShot && numSamples * perSample > size)
    {
        // More than a cycle in one segment: only the last cycle's samples can show.
        first = std::max(0, numSamples - (static_cast<int>(size / perSample) + 2));
        position = wrapped(position + perSample * first);
        lastEntry = static_cast<int>(position) - 1;
    }
    for (int j = first; j < numSamples; ++j)
    {
        const int index = std::min(size - 1, static_cast<int>(position));
        // Every entry from the last written up to this sample's entry takes the accumulators,
        // which still hold the previous sample, so entries between samples are filled.
        for (int entry = std::max(0, lastEntry + 1); entry <= index; ++entry)
            writeAccumulators(entry);
        lastEntry = std::max(lastEntry, index);
        takeSample(channels, j);
        position += perSample;
        if (position >= size)
        {
            // On wrapping, the entries after this one up to the cycle's end take this sample's
            // value.
            for (int entry = index + 1; entry < size; ++entry)
                writeAccumulators(entry);
            if (oneShot)
            {
                std::fill(std::begin(minimum), std::end(minimum), 0.0f);
                std::fill(std::begin(maximum), std::end(maximum), 0.0f);
                return;
            }
            position = wrapped(position);
            lastEntry = -1;
        }
    }
}

void OscilloscopeLayerProcessor::writeAccumulators(int index)
{
    for (int c = 0; c < 2; ++c)
        buffer.write(c, index, minimum[c], maximum[c]);
}

void OscilloscopeLayerProcessor::takeSample(const float* const (&channels)[2], int sample)
{
    for (int c = 0; c < 2; ++c)
        minimum[c] = maximum[c] = channels[c][sample];
}
