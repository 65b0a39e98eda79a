#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

// Small numeric helpers shared by the stages of the audio trigger.
namespace TriggerMath
{
inline constexpr float pi = 3.14159265358979f;

// The frequency of MIDI note 16: the bottom of every frequency control of the trigger.
inline constexpr double lowestFrequency = 20.60172230705437;

// Maps a normalised control value onto ten octaves above the lowest frequency.
inline float frequencyOf(float normalised)
{
    return static_cast<float>(std::exp(static_cast<double>(normalised) * 10.0 * std::log(2.0)) *
                              lowestFrequency);
}

// A per-sample coefficient kept within what a one-pole follower can use.
inline float clampCoef(float x)
{
    return x < 0.0f ? 0.0f : std::min(x, 0.5f);
}

// Four float lanes computed together: the band stages run four bands at once. GCC and Clang lower the
// vector extension to the target's SIMD instructions.
using FloatLanes = float __attribute__((vector_size(16)));
using IntLanes = std::int32_t __attribute__((vector_size(16)));

inline FloatLanes splat(float value)
{
    return FloatLanes{value, value, value, value};
}

// Value forms of max and min that compile without branches for scalars and lanes alike.
template <class T>
T maxOf(T a, T b)
{
    return a < b ? b : a;
}

template <class T>
T minOf(T a, T b)
{
    return b < a ? b : a;
}

// The step of an envelope follower towards its input, `d` away: rises are scaled by `rise`, falls by
// `fall`. Written without a branch on the sign of d, which changes from sample to sample.
template <class T>
T followStep(T d, T rise, T fall)
{
    const T up = maxOf(d, T{});
    return up * rise + (d - up) * fall;
}

// Gain G = g / (1 + g) of a trapezoidal one-pole filter at `frequency`, kept below Nyquist.
inline float onePoleGain(float frequency, float sampleRate)
{
    const float w = frequency / sampleRate;
    const float g = w < 0.0f ? 0.0f : std::tan(pi * std::min(w, 0.4999f));
    return g / (1.0f + g);
}

// The [7/6] Pade approximant of tan, accurate enough up to pi / 2 for filter coefficients.
inline float tanPade(float x)
{
    const float x2 = x * x;
    const float numerator = ((x2 - 378.0f) * x2 + 17325.0f) * x2 - 135135.0f;
    const float denominator = ((28.0f * x2 - 3150.0f) * x2 + 62370.0f) * x2 - 135135.0f;
    return numerator * x / denominator;
}

// 2^x per lane from the exponent field and a cubic for the fraction, cheaper than a library call.
inline FloatLanes exp2Poly(FloatLanes x)
{
    x = minOf(maxOf(x, splat(-126.99999f)), splat(129.0f));
    // Adding and removing 1.5 * 2^23 rounds to the nearest integer, ties to even.
    const FloatLanes shift = splat(12582912.0f);
    const FloatLanes whole = (x - 0.5f + shift) - shift;
    const FloatLanes f = x - whole;
    const IntLanes exponent = __builtin_convertvector(whole, IntLanes) << 23;
    const auto power = std::bit_cast<FloatLanes>(exponent + std::bit_cast<std::int32_t>(1.0f));
    return power * (0.9999252f + f * (0.69583356f + f * (0.22606716f + f * 0.07802452f)));
}
} // namespace TriggerMath
