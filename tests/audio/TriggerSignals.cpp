/*
 * Layers synthesised test signals into one mono buffer of fixed length. Each add call sums its
 * signal onto the existing samples from a given index and stops at the buffer's end, so tones,
 * kicks and hats can be mixed in any order.
 */
#include "TriggerSignals.h"

#include <cmath>
#include <cstdint>
#include <numbers>

TriggerSignals::TriggerSignals(double rate, int numSamples)
    : sampleRate(rate), samples(static_cast<size_t>(numSamples), 0.0f)
{
}

void TriggerSignals::addTone(int start, double frequency, float amplitude)
{
    for (size_t i = static_cast<size_t>(start); i < samples.size(); ++i)
    {
        // Time counts from start, so each tone begins at phase zero.
        const double t = static_cast<double>(i - static_cast<size_t>(start)) / sampleRate;
        samples[i] += amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * t));
    }
}

void TriggerSignals::addKick(int start, float amplitude)
{
    double phase = 0.0;
    const auto length = static_cast<size_t>(0.4 * sampleRate);
    const auto first = static_cast<size_t>(start);
    for (size_t k = 0; k < length && first + k < samples.size(); ++k)
    {
        const double t = static_cast<double>(k) / sampleRate;
        const double frequency = 50.0 + 100.0 * std::exp(-t / 0.03);
        // The phase accumulates per sample, so the sweep from 150 Hz toward 50 Hz, with a 30 ms
        // time constant, has no phase jumps.
        phase += 2.0 * std::numbers::pi * frequency / sampleRate;
        samples[first + k] += amplitude * static_cast<float>(std::exp(-t / 0.05) * std::sin(phase));
    }
}

void TriggerSignals::addHat(int start, float amplitude)
{
    // Seeding from start makes each hat repeatable, yet different from hats at other onsets.
    uint32_t seed = 12345u + static_cast<uint32_t>(start);
    float previous = 0.0f;
    const auto length = static_cast<size_t>(0.15 * sampleRate);
    const auto first = static_cast<size_t>(start);
    for (size_t k = 0; k < length && first + k < samples.size(); ++k)
    {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits of the linear congruential state are scaled to [-1, 1).
        const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const double t = static_cast<double>(k) / sampleRate;
        // Differencing tilts the noise toward high frequencies. The difference can reach 2, and
        // the 0.5 brings it back within amplitude.
        samples[first + k] += amplitude * 0.5f * (noise - previous) * static_cast<float>(std::exp(-t / 0.02));
        previous = noise;
    }
}
