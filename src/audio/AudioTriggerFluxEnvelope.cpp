/*
 * Builds the audio trigger's detection signal from the stereo input port, one value per sample.
 * Split-band mode divides the input at 500 Hz and runs the low and high parts through flux
 * followers. The other modes weight and sum the positive per-band flux of one or two band groups.
 * Both paths end in the same four-stage peak smoother, whose state, like that of the filters and
 * followers, carries over between calls until reset.
 */
#include "audio/AudioTriggerFluxEnvelope.h"

#include "audio/AudioMath.h"
#include "audio/TriggerMath.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr float splitFrequency = 500.0f;
constexpr float threeBandWeight = 2.0f;
constexpr float eightBandWeight = 4.5f;
} // namespace

AudioTriggerFluxEnvelope::AudioTriggerFluxEnvelope(ServiceProvider& serviceProvider, Port<512, 2>& inputPort,
                                                   Port<512, 1>& detectionPort)
    : AudioNode(serviceProvider), audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      input(inputPort), detection(detectionPort)
{
}

void AudioTriggerFluxEnvelope::process(int numSamples, AudioTriggerProcessorAlgorithm algorithm)
{
    const float sampleRate = audioMath.getSampleRateF();
    // At 48 kHz the raw attack is 10000 / 48000 ≈ 0.208 and the release 400 / 48000 ≈ 0.0083,
    // before clampCoef limits them.
    const float attack = TriggerMath::clampCoef(10000.0f / sampleRate);
    const float smootherRelease = TriggerMath::clampCoef(400.0f / sampleRate);
    input.expand(numSamples);
    if (algorithm == AudioTriggerProcessorAlgorithm::SplitBand)
        processSplitBand(numSamples, sampleRate, attack, smootherRelease);
    else
        processBands(numSamples, algorithm, sampleRate, attack, smootherRelease);
    detection.varying = true;
}

void AudioTriggerFluxEnvelope::processSplitBand(int numSamples, float sampleRate, float attack,
                                                float smootherRelease)
{
    const float gain = TriggerMath::onePoleGain(splitFrequency, sampleRate);
    // Both followers use this same clamped rate, 200 / sampleRate, for both of their slow
    // parameters.
    const float rate = TriggerMath::clampCoef(200.0f / sampleRate);
    for (int i = 0; i < numSamples; ++i)
    {
        const float lowLeft = split[0].lowpass(input.left[i], gain);
        const float lowRight = split[1].lowpass(input.right[i], gain);
        // Low is the larger magnitude of the two lowpass outputs; high is the larger magnitude of
        // what each channel has above the split.
        const float low = std::max(std::abs(lowLeft), std::abs(lowRight));
        const float high = std::max(std::abs(input.left[i] - lowLeft), std::abs(input.right[i] - lowRight));
        const float lowFlux = lowFollower.process(low, attack, rate, rate);
        const float highFlux = highFollower.process(high, attack, rate, rate);
        // Negative flux is clipped to zero before smoothing.
        detection.samples[i] = smooth(std::max({lowFlux, highFlux, 0.0f}), smootherRelease);
    }
}

void AudioTriggerFluxEnvelope::processBands(int numSamples, AudioTriggerProcessorAlgorithm algorithm,
                                            float sampleRate, float attack, float smootherRelease)
{
    // Cleared first, because addBandFlux adds into these samples.
    std::fill_n(detection.samples, numSamples, 0.0f);
    if (algorithm == AudioTriggerProcessorAlgorithm::ThreeBand)
    {
        const float third = 1.0f / 3.0f;
        const float twoThirds = 2.0f / 3.0f;
        // Four bands are set, but only the first three are summed, so the band from 1 to 1 never
        // counts.
        groups[0].setBands({0.0f, third, twoThirds, 1.0f}, {third, twoThirds, 1.0f, 1.0f}, sampleRate);
        addBandFlux(groups[0], numSamples, attack, threeBandWeight, 3);
    }
    else
    {
        // Eight-band mode spreads equal eighths across both groups and sums every lane of each.
        groups[0].setBands({0.0f, 0.125f, 0.25f, 0.375f}, {0.125f, 0.25f, 0.375f, 0.5f}, sampleRate);
        groups[1].setBands({0.5f, 0.625f, 0.75f, 0.875f}, {0.625f, 0.75f, 0.875f, 1.0f}, sampleRate);
        addBandFlux(groups[0], numSamples, attack, eightBandWeight, TriggerBandGroup::lanes);
        addBandFlux(groups[1], numSamples, attack, eightBandWeight, TriggerBandGroup::lanes);
    }
    for (int i = 0; i < numSamples; ++i)
        detection.samples[i] = 2.0f * std::max(smooth(detection.samples[i], smootherRelease), 0.0f);
}

void AudioTriggerFluxEnvelope::addBandFlux(TriggerBandGroup& group, int numSamples, float attack,
                                           float weight, int usedBands)
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto flux = group.process(input.left[i], input.right[i], attack);
        float sum = 0.0f;
        for (int b = 0; b < usedBands; ++b)
            sum += weight * std::max(flux[b], 0.0f);
        detection.samples[i] += sum;
    }
}

float AudioTriggerFluxEnvelope::smooth(float x, float release)
{
    // The stages run in series, each following the previous stage's output, so the result is the
    // last stage's value.
    for (auto& stage : smoother)
    {
        const float d = x - stage;
        stage += TriggerMath::followStep(d, 1.0f, release);
        x = stage;
    }
    return x;
}

void AudioTriggerFluxEnvelope::reset()
{
    split[0] = split[1] = SplitState{};
    lowFollower.reset();
    highFollower.reset();
    groups[0].reset();
    groups[1].reset();
    std::fill(std::begin(smoother), std::end(smoother), 0.0f);
}
