/*
 * Runs four band detectors at once, one per float lane, on a stereo signal. setBands turns each
 * band's edges into state-variable filter coefficients and follower rates. Each process call
 * splats a sample into the lanes, filters it through two highpass and two lowpass stages per
 * channel, rectifies it and keeps the louder channel. It then runs the result through a fast
 * follower, three release stages and four adaptive slow stages. The returned flux is the release
 * envelope minus 1.5 times the last slow stage. The filter and follower states persist across
 * calls until reset.
 */
#include "audio/TriggerBandGroup.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace
{
using TriggerMath::maxOf;
using TriggerMath::minOf;
using TriggerMath::splat;

// Twice the damping of a Butterworth stage: wide, overlapping band skirts.
constexpr float twoR = 2.0f * 1.4142135f;
} // namespace

void TriggerBandGroup::setBands(const float (&lowerEdges)[lanes], const float (&upperEdges)[lanes],
                                float sampleRate)
{
    for (int b = 0; b < lanes; ++b)
    {
        // The edges are clamped to 20 Hz..20 kHz after conversion from control values.
        const float lowest = std::max(20.0f, TriggerMath::frequencyOf(lowerEdges[b]));
        const float highest = std::min(20000.0f, TriggerMath::frequencyOf(upperEdges[b]));
        for (auto [coefficients, frequency] : {std::pair{&lower, lowest}, std::pair{&upper, highest}})
        {
            // The normalised frequency is clamped to 0..0.5 before the tangent pre-warp, so g
            // stays bounded at Nyquist.
            const float x = TriggerMath::pi * std::min(std::max(frequency / sampleRate, 0.0f), 0.5f);
            const float g = TriggerMath::tanPade(x);
            coefficients->g[b] = g;
            coefficients->twoR[b] = twoR;
            // d is the state-variable filter's normaliser 1/(1 + 2R·g + g²), so that the highpass
            // output can be solved without a delay.
            coefficients->d[b] = 1.0f / (1.0f + twoR * g + g * g);
        }
        // Higher bands release and adapt a little faster.
        const float relative = lowest / sampleRate;
        // Per-sample rates scaled by the band's lower edge. For example, 480 Hz at 48 kHz gives
        // relative = 0.01 and release = 151.5/48000 ≈ 0.0032.
        release[b] = 150.0f * (1.0f + relative) / sampleRate;
        adaptation[b] = 200.0f * (1.0f + relative) / sampleRate;
    }
}

TriggerBandGroup::Lanes TriggerBandGroup::filterStage(const Coefficients& c, StageState& s, bool highpass,
                                                      Lanes x)
{
    // One trapezoidal state-variable step: hp = (x − (2R + g)·s1 − s2)·d. The band-pass and
    // low-pass outputs follow, and both states advance by twice their increments.
    const Lanes hp = (x - c.twoR * s.s1 - c.g * s.s1 - s.s2) * c.d;
    const Lanes bp = s.s1 + c.g * hp;
    const Lanes lp = s.s2 + c.g * bp;
    s.s1 = bp + c.g * hp;
    s.s2 = lp + c.g * bp;
    return highpass ? hp : lp;
}

TriggerBandGroup::Lanes TriggerBandGroup::filter(float x, StageState (&channel)[stages]) const
{
    Lanes band = splat(x);
    // Two second-order highpass stages in series at the lower edge, then two lowpass stages at the
    // upper edge. Each stage has its own state.
    band = filterStage(lower, channel[0], true, band);
    band = filterStage(lower, channel[1], true, band);
    band = filterStage(upper, channel[2], false, band);
    return filterStage(upper, channel[3], false, band);
}

TriggerBandGroup::Lanes TriggerBandGroup::process(float left, float right, float attack)
{
    const Lanes bandLeft = filter(left, filterState[0]);
    const Lanes bandRight = filter(right, filterState[1]);
    // max(x, −x) rectifies each channel; the louder channel decides each band.
    const Lanes x = maxOf(maxOf(bandLeft, -bandLeft), maxOf(bandRight, -bandRight));
    const Lanes one = splat(1.0f);

    fast += TriggerMath::followStep(x - fast, splat(attack), release);
    Lanes envelope = fast;
    // The three release stages smooth the fast follower in series, each with a rise of 1 and the
    // band's release rate.
    for (auto& stage : releaseStages)
    {
        stage += TriggerMath::followStep(envelope - stage, one, release);
        envelope = stage;
    }

    // The slow envelope rises the slower the further the fast one stands above it.
    const Lanes ratio = maxOf(envelope, splat(1e-12f)) / maxOf(slow[3], splat(1e-12f));
    const Lanes kappa = minOf(maxOf(one - TriggerMath::exp2Poly(-TriggerMath::pi * ratio), Lanes{}), one);
    // With kappa 0 the slow stages rise at 0.5; with kappa 1 they rise at the band's adaptation
    // rate.
    const Lanes rise = (adaptation - 0.5f) * kappa + 0.5f;
    Lanes input = envelope;
    for (auto& stage : slow)
    {
        stage += TriggerMath::followStep(input - stage, rise, one);
        input = stage;
    }
    // For a steady envelope E with the slow stages settled at E, the result is E − 1.5·E = −0.5·E,
    // which is negative.
    return maxOf(envelope, Lanes{}) - slowFactor * slow[3];
}

void TriggerBandGroup::reset()
{
    // All filter and follower states go back to zero; the coefficients and rates from setBands are
    // kept.
    for (auto& channel : filterState)
        std::fill(std::begin(channel), std::end(channel), StageState{});
    fast = Lanes{};
    std::fill(std::begin(releaseStages), std::end(releaseStages), Lanes{});
    std::fill(std::begin(slow), std::end(slow), Lanes{});
}
