#include "audio/TriggerSmootherModulationCubic.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float threshold = 1e-6f;

bool sameSign(float x, float y)
{
    return (x > 0.0f && y > 0.0f) || (x < 0.0f && y < 0.0f);
}

// A slope that follows both neighbouring slopes of the same sign without overshooting: the sign's
// slope whose size is the least of their mean and three times either.
float limitedSlope(float first, float second)
{
    const float mean = (first + second) / 2.0f;
    return std::min({1.0f, 3.0f * first / mean, 3.0f * second / mean}) * mean;
}
} // namespace

TriggerSmootherModulationCubic::TriggerSmootherModulationCubic(ServiceProvider& serviceProvider,
                                                               Port<512, 1>& modulation, double fadeSeconds)
    : AudioNode(serviceProvider), port(modulation),
      audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      fadeTime(static_cast<float>(fadeSeconds))
{
}

void TriggerSmootherModulationCubic::arm(float start, float slopePerSample)
{
    targetStart = start;
    targetSlope = slopePerSample;
    armed = true;
}

void TriggerSmootherModulationCubic::reset()
{
    resetPending = true;
    armed = false;
}

void TriggerSmootherModulationCubic::dropOldestFade()
{
    firstFade = (firstFade + 1) % maxFades;
    --numFades;
}

// The bridge runs from the last output to the restarted wave's start, leaving and arriving with
// the neighbouring slopes where they agree with its direction.
void TriggerSmootherModulationCubic::startFade(float fadeSamples)
{
    const float y0 = lastValue;
    const float jump = targetStart - y0;
    const float rise = targetSlope * fadeSamples;
    float m0 = 0.0f;
    float m1 = 0.0f;
    if (std::abs(jump) >= threshold)
    {
        if (std::abs(lastDelta) >= threshold && sameSign(lastDelta, jump))
            m0 = limitedSlope(jump, lastDelta);
        if (std::abs(rise) >= threshold && sameSign(rise, jump))
            m1 = limitedSlope(rise, jump);
    }
    if (numFades == maxFades)
        dropOldestFade();
    ++numFades;
    fadeAt(numFades - 1) = {m0 + m1 - 2.0f * jump, 3.0f * jump - 2.0f * m0 - m1, m0, y0, 1.0f};
    armed = false;
}

void TriggerSmootherModulationCubic::process(int numSamples)
{
    float* samples = port.samples;
    if (resetPending)
    {
        numFades = 0;
        lastValue = samples[0];
        lastDelta = 0.0f;
        resetPending = false;
    }
    const float sampleRate = audioMath.getSampleRateF();
    const float fadeSamples = std::max(1.0f / sampleRate, fadeTime) * sampleRate + 0.5f;
    if (armed)
        startFade(fadeSamples);
    int i = 0;
    for (; i < numSamples && numFades > 0; ++i)
    {
        // Each fade blends from the output the older ones make (the oldest from the delayed wave).
        float out = samples[i];
        for (int k = 0; k < numFades; ++k)
        {
            auto& fade = fadeAt(k);
            const float bridge = fade.bridgeAt(1.0f - fade.remaining);
            out = bridge + (out - bridge) * fade.remaining;
            fade.remaining = std::max(0.0f, fade.remaining - 1.0f / fadeSamples);
        }
        lastDelta = out - lastValue;
        lastValue = out;
        samples[i] = out;
        while (numFades > 0 && fadeAt(0).remaining == 0.0f)
            dropOldestFade();
    }
    // The samples after the fades pass unchanged. The last value and its change per sample are those
    // of the output itself, wherever the segment happens to end.
    if (i < numSamples)
    {
        const float before = numSamples - i >= 2 ? samples[numSamples - 2] : lastValue;
        lastValue = samples[numSamples - 1];
        lastDelta = lastValue - before;
    }
}
