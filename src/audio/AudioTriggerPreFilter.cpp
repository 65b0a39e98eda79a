/*
 * Filters the stereo detector input in place, per channel: a four-stage highpass when its cutoff
 * is above 0, then a four-stage lowpass when its cutoff is below 1. Each stage keeps one state
 * value, and reset() zeroes all of them.
 */
#include "audio/AudioTriggerPreFilter.h"

#include "audio/FilterAudioMath.h"

// Each stage splits x into its one-pole lowpass lp and subtracts it, so what passes on is that
// stage's highpass residue.
float AudioTriggerPreFilter::Cascade::highpass(float x, float gain)
{
    for (auto& state : s)
    {
        const float v = (x - state) * gain;
        const float lp = state + v;
        state = lp + v;
        x -= lp;
    }
    return x;
}

float AudioTriggerPreFilter::Cascade::lowpass(float x, float gain)
{
    for (auto& state : s)
    {
        const float v = (x - state) * gain;
        const float lp = state + v;
        state = lp + v;
        x = lp;
    }
    return x;
}

void AudioTriggerPreFilter::process(Port<512, 2>& port, int numSamples, float hpCutoff, float lpCutoff,
                                    const FilterAudioMath& filterMath)
{
    port.expand(numSamples);
    if (hpCutoff > 0.0f)
    {
        // The gain is computed once per slice, and each channel keeps its own cascade, so left and
        // right never share state.
        const float gain = filterMath.onePoleGain(hpCutoff);
        for (int channel = 0; channel < 2; ++channel)
        {
            auto* samples = port.channel(channel);
            for (int i = 0; i < numSamples; ++i)
                samples[i] = highpassState[channel].highpass(samples[i], gain);
        }
    }
    if (lpCutoff < 1.0f)
    {
        const float gain = filterMath.onePoleGain(lpCutoff);
        for (int channel = 0; channel < 2; ++channel)
        {
            auto* samples = port.channel(channel);
            for (int i = 0; i < numSamples; ++i)
                samples[i] = lowpassState[channel].lowpass(samples[i], gain);
        }
    }
}

void AudioTriggerPreFilter::reset()
{
    for (auto& cascade : highpassState)
        cascade = Cascade{};
    for (auto& cascade : lowpassState)
        cascade = Cascade{};
}
