#pragma once

#include "audio/AudioNode.h"
#include "audio/LatencyCompensationDelay.h"
#include "audio/Port.h"
#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"
#include "shell/Service.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <vector>

class AudioMath;
class HostProcessor;

// Turns the bypass request into a click-free transition: the dry input, delayed by the reported
// latency, and the processed output are cross-faded over about 2 ms with a smooth-step; the fade
// gains are delayed by the same latency so that they meet the signals they belong to.
// The buffers handed to the per-slice steps hold the main bus's channels only.
class BypassProcessor : public AudioNode,
                        public AbstractBroadcaster<SamplerateListener>::Listener,
                        public Service
{
public:
    TOVREL_SERVICE_INTERFACE(BypassProcessor)

    explicit BypassProcessor(ServiceProvider& serviceProvider);
    ~BypassProcessor() override;

    void setBypassed(bool shouldBeBypassed) { bypassed = shouldBeBypassed; }
    bool isBypassed() const { return bypassed; }
    // Consecutive samples the output has been fully dry.
    uint64_t getDryCount() const { return dryCount; }
    // The processing was suspended: fade its input and output in again when the bypass ends.
    void markResuming() { resuming = true; }
    bool isResuming() const { return resuming; }
    float getPosition() const { return position; }

    void samplerateChanged(double sampleRate) override;
    // Jumps to the state the bypass flag asks for, without a fade.
    void resetToTarget();

    // Per slice, in this order, with the product's processing between preFade and mix.
    void captureDry(int offset, int numSamples, const juce::AudioBuffer<float>& mainBus);
    void preFade(int offset, int numSamples, juce::AudioBuffer<float>& mainBus);
    void mix(int offset, int numSamples, juce::AudioBuffer<float>& mainBus);

private:
    struct GainRing
    {
        std::vector<float> gains;
        int mask = 0;
        int writeIndex = 0;

        void allocate(int minimumSize);
        void fill(float gain) { std::fill(gains.begin(), gains.end(), gain); }
        // Writes one gain and returns the one written `delay` samples earlier.
        float push(float gain, int delay);
    };

    int getReportedLatency() const;
    float signedStep() const { return bypassed ? -step : step; }
    void replaceByDry(int offset, int numSamples, juce::AudioBuffer<float>& mainBus);
    void fade(int offset, int numSamples, juce::AudioBuffer<float>& mainBus);

    AudioMath* audioMath;
    HostProcessor* processor = nullptr;
    bool bypassed = false;
    float position = 1.0f;
    float step = 1.0f;
    float wetGain = 1.0f;
    uint64_t wetCount = 0;
    uint64_t dryCount = 0;
    bool resuming = false;
    int historyLength = 0;
    Port<512, 2> dry;
    LatencyCompensationDelay dryDelay;
    GainRing dryGainRing;
    GainRing wetGainRing;
};
