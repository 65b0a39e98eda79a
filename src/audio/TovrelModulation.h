#pragma once

#include "audio/AudioNode.h"
#include "audio/Port.h"
#include "state/BoolState.h"

#include <array>
#include <bit>
#include <cstdint>

class AudioMath;

// Applies the modulation to the audio as a gain blended by the mix, over the whole signal or, with the
// band on, only over the part below the band's cutoff (which solo plays alone).
class TovrelModulation : public AudioNode
{
public:
    struct Connections
    {
        Port<512, 2>& input;
        // Values in -1..1: 1 leaves the signal as it is, -1 lowers it by the mix.
        Port<512, 1>& modulation;
        // 0..1, smoothed.
        Port<512, 1>& mix;
        const BoolState& bandOn;
        // 0..1 for a cutoff of 20 Hz to 5120 Hz, smoothed.
        Port<512, 1>& bandFrequency;
        const BoolState& bandSolo;
        Port<512, 2>& output;
    };

    TovrelModulation(ServiceProvider& serviceProvider, const Connections& connections);

    void process(int numSamples);

    // Spline segments and restart bridges may overshoot -1..1; the gain never leaves 0..1 for it, so no wave
    // raises the level or flips the polarity.
    // Bit for bit std::clamp(modulation, -1, 1), NaN included, but decided on the bit pattern: GCC does
    // not turn float comparisons into selects under its default trapping maths, so a clamp on floats
    // would keep the gain loops from vectorising.
    static float limited(float modulation)
    {
        const auto bits = std::bit_cast<std::uint32_t>(modulation);
        const auto magnitude = bits & 0x7fffffffu;
        const bool beyondOne = magnitude > 0x3f800000u && magnitude <= 0x7f800000u;
        return std::bit_cast<float>(beyondOne ? (bits & 0x80000000u) | 0x3f800000u : bits);
    }
    static float gain(float modulation, float mix)
    {
        return (limited(modulation) * 0.5f - 0.5f) * mix + 1.0f;
    }
    static float cutoffHz(float bandFrequency);
    // The one-pole low-pass's gain G / (1 + G) at the current sample rate.
    float bandCoefficient(float bandFrequency) const;

private:
    using Kernel = void (TovrelModulation::*)(int);

    // Each stage runs over the whole segment in a loop the compiler vectorises; only the low-pass, a
    // recursion, goes sample by sample.
    template <bool modulationVarying, bool mixVarying, bool band>
    void fillGains(int numSamples);
    template <bool frequencyVarying>
    void lowpassIntoOutput(int numSamples);
    void applyGain(int numSamples);
    void applyBand(int numSamples);

    Connections ports;
    const AudioMath& audioMath;
    // The low-passes' integrator states, left and right; kept while the band is off.
    std::array<float, 2> lowState{};
    // The segment's gains.
    std::array<float, Port<512, 1>::size> gains{};
};
