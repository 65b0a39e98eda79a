/*
 * Rectifies each sample and runs it through a fast attack/release step and three release-only
 * stages. It then feeds four slow stages whose rate moves from 0.5 toward q the further the
 * envelope stands above the last slow stage.
 */
#include "audio/FluxFollower.h"

#include "audio/TriggerMath.h"

#include <algorithm>
#include <cmath>

float FluxFollower::process(float x, float a, float r, float q)
{
    x = std::abs(x);
    float d = x - fast;
    fast += TriggerMath::followStep(d, a, r);

    float previous = fast;
    for (auto& stage : release)
    {
        d = previous - stage;
        stage += TriggerMath::followStep(d, 1.0f, r);
        previous = stage;
    }
    const float envelope = previous;

    // The 1e-12 floors keep the ratio finite while the slow envelope is still zero after a reset.
    const float ratio = std::max(envelope, 1e-12f) / std::max(slow[3], 1e-12f);
    const float p = std::exp2(-TriggerMath::pi * ratio);
    const float kappa = std::min(std::max(1.0f - p, 0.0f), 1.0f);
    // The ratio 0 gives kappa 0 and c 0.5, and a large ratio brings c near q; for example, ratio 1
    // gives p ≈ 0.11, so c ≈ 0.5 + 0.89 (q - 0.5).
    const float c = (q - 0.5f) * kappa + 0.5f;

    float input = envelope;
    for (auto& stage : slow)
    {
        d = input - stage;
        stage += TriggerMath::followStep(d, c, 1.0f);
        input = stage;
    }

    return std::max(envelope, 0.0f) - slowFactor * slow[3];
}

void FluxFollower::reset()
{
    *this = FluxFollower{};
}
