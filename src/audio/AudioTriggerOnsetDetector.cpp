/*
 * Turns the detection signal into onsets. Each detection sample is saved to the copy port, and the
 * detection port is overwritten with single-sample reports holding each accepted onset's loudest
 * input amplitude. An onset begins when the detection value exceeds twice its floor. It ends when
 * the value falls under half its peak or stays at or below the peak for longer than the hold time.
 * Reports go into a ring one window long, placed so each appears window minus one samples after
 * the onset's steepest rise; an algorithm change empties the ring at the next process call.
 */
#include "audio/AudioTriggerOnsetDetector.h"

#include "audio/AudioMath.h"
#include "audio/TriggerMath.h"
#include "shell/ServiceProvider.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float smootherFrequency = 18000.0f;
} // namespace

AudioTriggerOnsetDetector::AudioTriggerOnsetDetector(ServiceProvider& serviceProvider,
                                                     const Ports& detectorPorts)
    : AudioNode(serviceProvider), audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      ports(detectorPorts)
{
    // The listener is told the rate at once, so window and ring are sized before the first process
    // call.
    audioMath.addSamplerateListener(*this);
}

void AudioTriggerOnsetDetector::samplerateChanged(double sampleRate)
{
    // At 48 kHz the window is 480 samples and the hold 240; at 44.1 kHz they are 441 and 221.
    window = std::max(1, static_cast<int>(std::ceil(sampleRate * 0.01f)));
    hold = static_cast<int>(std::ceil(sampleRate * 0.005));
    // The ring is exactly one window long, so a report made k samples after the steepest rise and
    // written W - k places ahead comes out W - 1 samples after that rise.
    ring.assign(static_cast<size_t>(window), 0.0f);
    ringIndex = 0;
}

void AudioTriggerOnsetDetector::listenTo(EnumState<AudioTriggerProcessorAlgorithm>& algorithm)
{
    // The callback only sets a flag; restartRingIfAsked empties the ring on the audio thread.
    algorithmListener = algorithm.createAdapterListener(
        false, [this](ValueAdapter&) { ringRestartPending.store(true, std::memory_order_release); });
}

void AudioTriggerOnsetDetector::restartRingIfAsked()
{
    // exchange clears the flag in the same step, so each request empties the ring once.
    if (!ringRestartPending.exchange(false, std::memory_order_acquire))
        return;
    std::fill(ring.begin(), ring.end(), 0.0f);
    ringIndex = 0;
}

float AudioTriggerOnsetDetector::peakThreshold(float detail)
{
    // Detail 0 gives about 1.0 (0.825729 + 0.1 + 0.0742713) and detail 1 gives 0.001, so more
    // detail accepts smaller peaks.
    const float rest = 1.0f - detail;
    const float curve = 0.825729f * std::pow(rest, 16.0f) + 0.1f * rest * rest +
                        0.0742713f * (1.0f - detail * detail * detail);
    return 0.001f + 0.999f * curve;
}

void AudioTriggerOnsetDetector::process(int numSamples, float detail, float threshold)
{
    const Context context{peakThreshold(detail), threshold,
                          TriggerMath::onePoleGain(smootherFrequency, audioMath.getSampleRateF())};
    restartRingIfAsked();
    auto& detection = ports.detection;
    detection.expand(numSamples);
    ports.input.expand(numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        const float x = detection.samples[i];
        // The detection value is kept on the copy port before this slot is overwritten with the
        // onset output.
        ports.copy.samples[i] = x;
        detection.samples[i] = processSample(x, ports.input.left[i], ports.input.right[i], context);
    }
    ports.copy.varying = true;
}

float AudioTriggerOnsetDetector::processSample(float x, float left, float right, const Context& context)
{
    if (!inOnset)
    {
        // The floor keeps falling while no onset runs, and a new onset needs more than twice it.
        if (x > 2.0f * floor)
        {
            inOnset = true;
            emitted = false;
            peak = x;
            maxNormRise = maxAmp = 0.0f;
            count = decayCount = sinceMaxNormRise = 0;
        }
        floor = std::min(floor, x);
    }
    followOnset(x, left, right, context);

    // Each slot is read once and then cleared, so a report appears as a single sample.
    const float output = ring[static_cast<size_t>(ringIndex)];
    ring[static_cast<size_t>(ringIndex)] = 0.0f;
    ringIndex = (ringIndex + 1) % window;
    return output;
}

void AudioTriggerOnsetDetector::followOnset(float x, float left, float right, const Context& context)
{
    // The smoother runs on every sample; its lag behind x measures how steep the rise is.
    const float v = (x - smootherState) * context.smootherGain;
    const float lowpass = smootherState + v;
    smootherState = lowpass + v;
    if (!inOnset)
        return;

    const float p = peak;
    // The rise is the smoother's lag below x, divided by 4 * max(x, peak) + 1; sinceMaxNormRise
    // restarts at 1 on each new steepest rise.
    const float norm = (x - lowpass) / std::max(1e-12f, 4.0f * std::max(x, p) + 1.0f);
    sinceMaxNormRise = norm > maxNormRise ? 1 : sinceMaxNormRise + 1;
    maxNormRise = std::max(maxNormRise, norm);
    maxAmp = std::max({maxAmp, std::abs(left), std::abs(right)});
    const int started = count++;
    // Counts samples at or below the peak and restarts on any new peak.
    decayCount = x <= p ? decayCount + 1 : 0;

    const bool counts = p >= context.peakThreshold && !emitted;
    // An ending onset reports if its peak reached the peak threshold. A running one reports only
    // after a full window and once maxAmp reached the amplitude threshold. emitted limits each
    // onset to one report.
    if (0.5f * p > x || decayCount > hold)
    {
        inOnset = false;
        floor = x;
        if (counts)
            report();
    }
    else if (started >= window && maxAmp >= context.amplitudeThreshold && counts)
    {
        report();
    }
    peak = std::max(p, x);
}

void AudioTriggerOnsetDetector::report()
{
    // With window 480, ringIndex 100 and k 30, slot 70 is written; it is read 450 samples later,
    // 479 after the rise.
    const int k = std::min(window, sinceMaxNormRise);
    ring[static_cast<size_t>((window - k + ringIndex) % window)] = maxAmp;
    emitted = true;
}

void AudioTriggerOnsetDetector::reset()
{
    floor = peak = 0.0f;
    // After reset the detector starts inside an onset, with floor and peak at zero.
    inOnset = true;
    maxNormRise = maxAmp = 0.0f;
    count = decayCount = sinceMaxNormRise = 0;
    emitted = false;
    std::fill(ring.begin(), ring.end(), 0.0f);
    ringIndex = 0;
    smootherState = 0.0f;
}
