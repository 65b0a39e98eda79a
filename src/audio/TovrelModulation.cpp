#include "audio/TovrelModulation.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// A constant port's first sample stands for all of them.
template <bool varying>
float at(const float* samples, int i)
{
    return samples[varying ? i : 0];
}

// One step of a one-pole low-pass in topology-preserving form.
float lowpass(float in, float& state, float coefficient)
{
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
    return 20.0f * std::exp2(8.0f * bandFrequency);
}

float TovrelModulation::bandCoefficient(float bandFrequency) const
{
    const float x = cutoffHz(bandFrequency) / audioMath.getSampleRateF();
    const float w = x < 0.0f ? 0.0f : std::numbers::pi_v<float> * std::min(0.4999f, x);
    const float g = std::max(0.0f, std::tan(w));
    return g / (1.0f + g);
}

template <std::size_t... bits>
constexpr std::array<TovrelModulation::Kernel, sizeof...(bits)>
TovrelModulation::bandKernels(std::index_sequence<bits...>)
{
    return {&TovrelModulation::applyBand<(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0>...};
}

void TovrelModulation::process(int numSamples)
{
    ports.input.expand(numSamples);
    const std::size_t modulationBit = ports.modulation.varying ? 1 : 0;
    const std::size_t mixBit = ports.mix.varying ? 2 : 0;
    if (!ports.bandOn.getValue())
    {
        static constexpr std::array<Kernel, 4> gainKernels{
            &TovrelModulation::applyGain<false, false>, &TovrelModulation::applyGain<true, false>,
            &TovrelModulation::applyGain<false, true>, &TovrelModulation::applyGain<true, true>};
        (this->*gainKernels[modulationBit | mixBit])(numSamples);
    }
    else
    {
        static constexpr auto kernels = bandKernels(std::make_index_sequence<16>{});
        const std::size_t frequencyBit = ports.bandFrequency.varying ? 4 : 0;
        const std::size_t soloBit = ports.bandSolo.getValue() ? 8 : 0;
        (this->*kernels[modulationBit | mixBit | frequencyBit | soloBit])(numSamples);
    }
    ports.output.varying = true;
}

template <bool modulationVarying, bool mixVarying>
void TovrelModulation::applyGain(int numSamples)
{
    const float* modulation = ports.modulation.samples;
    const float* mix = ports.mix.samples;
    const float* inLeft = ports.input.left;
    const float* inRight = ports.input.right;
    float* outLeft = ports.output.left;
    float* outRight = ports.output.right;
    if constexpr (!mixVarying)
    {
        // The common case: a plain multiply.
        const float halfMix = mix[0] * 0.5f;
        const float rest = 1.0f - halfMix;
        for (int i = 0; i < numSamples; ++i)
        {
            const float g = limited(at<modulationVarying>(modulation, i)) * halfMix + rest;
            outLeft[i] = inLeft[i] * g;
            outRight[i] = inRight[i] * g;
        }
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
        {
            const float g = gain(at<modulationVarying>(modulation, i), mix[i]);
            outLeft[i] = inLeft[i] * g;
            outRight[i] = inRight[i] * g;
        }
    }
}

template <bool modulationVarying, bool mixVarying, bool frequencyVarying, bool solo>
void TovrelModulation::applyBand(int numSamples)
{
    const float* modulation = ports.modulation.samples;
    const float* mix = ports.mix.samples;
    const float* frequency = ports.bandFrequency.samples;
    const float* inLeft = ports.input.left;
    const float* inRight = ports.input.right;
    float* outLeft = ports.output.left;
    float* outRight = ports.output.right;
    float coefficient = bandCoefficient(frequency[0]);
    float left = lowState[0];
    float right = lowState[1];
    for (int i = 0; i < numSamples; ++i)
    {
        if constexpr (frequencyVarying)
            coefficient = bandCoefficient(frequency[i]);
        const float g = gain(at<modulationVarying>(modulation, i), at<mixVarying>(mix, i));
        const float lowLeft = lowpass(inLeft[i], left, coefficient);
        const float lowRight = lowpass(inRight[i], right, coefficient);
        if constexpr (solo)
        {
            outLeft[i] = g * lowLeft;
            outRight[i] = g * lowRight;
        }
        else
        {
            outLeft[i] = (inLeft[i] - lowLeft) + g * lowLeft;
            outRight[i] = (inRight[i] - lowRight) + g * lowRight;
        }
    }
    keepFinite(left);
    keepFinite(right);
    lowState = {left, right};
}
