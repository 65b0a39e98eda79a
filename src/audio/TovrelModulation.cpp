/*
 * Turns the modulation and mix ports into a per-sample gain array, then applies it to the stereo
 * input. process picks one of eight gain kernels from whether the modulation and the mix vary and
 * whether the band is on. With the band off, the gain multiplies the whole signal. With the band
 * on, a one-pole low-pass first writes the low band into the output, and only that part is scaled;
 * the rest of the signal is added back unless solo is set. The low-pass states persist in lowState
 * between calls.
 */
#include "audio/TovrelModulation.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A constant port's first sample stands for all of them.
template <bool varying>
float at(const float* samples, int i)
{
    // A constant port (varying false) reads index 0 for every i.
    return samples[varying ? i : 0];
}

// One step of a one-pole low-pass in topology-preserving form.
float lowpass(float in, float& state, float coefficient)
{
    // The coefficient is G/(1+G). The state advances by twice the step, as trapezoidal integration
    // requires.
    const float v = (in - state) * coefficient;
    const float low = state + v;
    state = low + v;
    return low;
}

// A non-finite sample from the host must not silence the band for good.
void keepFinite(float& state)
{
    if (!std::isfinite(state))
        state = 0.0f;
}
} // namespace

TovrelModulation::TovrelModulation(ServiceProvider& serviceProvider, const Connections& connections)
    : AudioNode(serviceProvider), ports(connections),
      audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared))
{
    ports.output.varying = true;
}

float TovrelModulation::cutoffHz(float bandFrequency)
{
    // Maps 0..1 onto eight octaves above 20 Hz: 0 gives 20 Hz, 0.5 gives 320 Hz and 1 gives 5120
    // Hz.
    return 20.0f * std::exp2(8.0f * bandFrequency);
}

float TovrelModulation::bandCoefficient(float bandFrequency) const
{
    const float x = cutoffHz(bandFrequency) / audioMath.getSampleRateF();
    // The pre-warped angle π·fc/fs is kept just below π/2, so tan stays finite even when the
    // cutoff nears Nyquist; a negative ratio gives 0.
    const float w = x < 0.0f ? 0.0f : std::numbers::pi_v<float> * std::min(0.4999f, x);
    const float g = std::max(0.0f, std::tan(w));
    // For example, 5120 Hz at 48 kHz gives w ≈ 0.335, g ≈ 0.348 and a coefficient of about 0.258.
    return g / (1.0f + g);
}

void TovrelModulation::process(int numSamples)
{
    // The gain and filter loops index the input per sample, so a constant input is expanded first.
    ports.input.expand(numSamples);
    const bool band = ports.bandOn.getValue();
    static constexpr std::array<Kernel, 8> gainKernels{
        &TovrelModulation::fillGains<false, false, false>, &TovrelModulation::fillGains<true, false, false>,
        &TovrelModulation::fillGains<false, true, false>,  &TovrelModulation::fillGains<true, true, false>,
        &TovrelModulation::fillGains<false, false, true>,  &TovrelModulation::fillGains<true, false, true>,
        &TovrelModulation::fillGains<false, true, true>,   &TovrelModulation::fillGains<true, true, true>};
    // Bit 0 marks a varying modulation, bit 1 a varying mix and bit 2 the band, matching the array
    // order. For example, a varying modulation with a constant mix and the band off selects index
    // 1, fillGains<true, false, false>.
    const std::size_t kernel =
        (ports.modulation.varying ? 1u : 0u) | (ports.mix.varying ? 2u : 0u) | (band ? 4u : 0u);
    (this->*gainKernels[kernel])(numSamples);
    if (band)
        applyBand(numSamples);
    else
        applyGain(numSamples);
    // Every path writes a full segment per sample, so the output is always marked varying.
    ports.output.varying = true;
}

template <bool modulationVarying, bool mixVarying, bool band>
void TovrelModulation::fillGains(int numSamples)
{
    const float* __restrict modulation = ports.modulation.samples;
    const float* __restrict mix = ports.mix.samples;
    float* __restrict g = gains.data();
    if constexpr (!mixVarying && !band)
    {
        // The common case: the mix folded into one multiply and add.
        const float halfMix = mix[0] * 0.5f;
        // gain() expands to limited·mix/2 + (1 − mix/2). For example, a mix of 1 gives 0 at
        // modulation −1 and 1 at modulation 1.
        const float rest = 1.0f - halfMix;
        for (int i = 0; i < numSamples; ++i)
            g[i] = limited(at<modulationVarying>(modulation, i)) * halfMix + rest;
    }
    else
    {
        // The general form: a mix of 0.5 with modulation −1 gives a gain of 0.5.
        for (int i = 0; i < numSamples; ++i)
            g[i] = gain(at<modulationVarying>(modulation, i), at<mixVarying>(mix, i));
    }
}

void TovrelModulation::applyGain(int numSamples)
{
    juce::FloatVectorOperations::multiply(ports.output.left, ports.input.left, gains.data(), numSamples);
    juce::FloatVectorOperations::multiply(ports.output.right, ports.input.right, gains.data(), numSamples);
}

void TovrelModulation::applyBand(int numSamples)
{
    // The branch is taken once per segment, so the loop carries no per-sample test on whether the
    // frequency varies.
    if (ports.bandFrequency.varying)
        lowpassIntoOutput<true>(numSamples);
    else
        lowpassIntoOutput<false>(numSamples);
    const float* __restrict g = gains.data();
    for (int channel = 0; channel < 2; ++channel)
    {
        const float* __restrict in = channel == 0 ? ports.input.left : ports.input.right;
        float* __restrict out = ports.output.channel(channel);
        if (ports.bandSolo.getValue())
        {
            for (int i = 0; i < numSamples; ++i)
                out[i] = g[i] * out[i];
        }
        else
        {
            // Writing the input as its high part plus the low band, the high part passes unchanged
            // and only the low band is scaled by the gain.
            for (int i = 0; i < numSamples; ++i)
                out[i] = (in[i] - out[i]) + g[i] * out[i];
        }
    }
}

// The output holds the low band afterwards.
template <bool frequencyVarying>
void TovrelModulation::lowpassIntoOutput(int numSamples)
{
    const float* frequency = ports.bandFrequency.samples;
    const float* __restrict inLeft = ports.input.left;
    const float* __restrict inRight = ports.input.right;
    float* __restrict outLeft = ports.output.left;
    float* __restrict outRight = ports.output.right;
    // With a constant frequency, the coefficient from the first sample serves the whole segment.
    float coefficient = bandCoefficient(frequency[0]);
    // The states are copied into locals, so the loop does not write members on every sample; they
    // are stored back after it.
    float left = lowState[0];
    float right = lowState[1];
    for (int i = 0; i < numSamples; ++i)
    {
        if constexpr (frequencyVarying)
            coefficient = bandCoefficient(frequency[i]);
        outLeft[i] = lowpass(inLeft[i], left, coefficient);
        outRight[i] = lowpass(inRight[i], right, coefficient);
    }
    // Checked once per segment, after the loop: a non-finite state is reset to 0 for the next
    // segment.
    keepFinite(left);
    keepFinite(right);
    lowState = {left, right};
}
