#pragma once

#include "audio/AudioNode.h"
#include "audio/Port.h"
#include "state/BoolState.h"

#include <algorithm>
#include <array>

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
    static float limited(float modulation) { return std::clamp(modulation, -1.0f, 1.0f); }
    static float gain(float modulation, float mix)
    {
        return (limited(modulation) * 0.5f - 0.5f) * mix + 1.0f;
    }
    static float cutoffHz(float bandFrequency);
    // The one-pole low-pass's gain G / (1 + G) at the current sample rate.
    float bandCoefficient(float bandFrequency) const;

private:
    using Kernel = void (TovrelModulation::*)(int);

    template <bool modulationVarying, bool mixVarying>
    void applyGain(int numSamples);
    template <bool modulationVarying, bool mixVarying, bool frequencyVarying, bool solo>
    void applyBand(int numSamples);

    template <std::size_t... bits>
    static constexpr std::array<Kernel, sizeof...(bits)> bandKernels(std::index_sequence<bits...>);

    Connections ports;
    const AudioMath& audioMath;
    // The low-passes' integrator states, left and right; kept while the band is off.
    std::array<float, 2> lowState{};
};
