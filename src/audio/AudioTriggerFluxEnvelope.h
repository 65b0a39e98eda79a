#pragma once

#include "audio/AudioNode.h"
#include "audio/FluxFollower.h"
#include "audio/Port.h"
#include "audio/TriggerBandGroup.h"
#include "document/AudioTriggerProcessorAlgorithm.h"

class AudioMath;

// The detection function of the audio trigger: turns the filtered stereo input into one value per
// sample that rises steeply at transients and falls back between them.
class AudioTriggerFluxEnvelope : public AudioNode
{
public:
    AudioTriggerFluxEnvelope(ServiceProvider& serviceProvider, Port<512, 2>& input, Port<512, 1>& detection);

    // Reads `numSamples` of the input port and writes as many detection values.
    void process(int numSamples, AudioTriggerProcessorAlgorithm algorithm);
    void reset();

private:
    struct SplitState
    {
        float s = 0.0f;

        // Returns the part below the split; `x` minus it is the part above.
        float lowpass(float x, float gain)
        {
            const float v = (x - s) * gain;
            const float lp = s + v;
            s = lp + v;
            return lp;
        }
    };

    void processSplitBand(int numSamples, float sampleRate, float attack, float smootherRelease);
    void processBands(int numSamples, AudioTriggerProcessorAlgorithm algorithm, float sampleRate,
                      float attack, float smootherRelease);
    void addBandFlux(TriggerBandGroup& group, int numSamples, float attack, float weight, int usedBands);
    // Instant rise, slow fall: holds the peaks of the detection function.
    float smooth(float x, float release);

    AudioMath& audioMath;
    Port<512, 2>& input;
    Port<512, 1>& detection;

    SplitState split[2];
    FluxFollower lowFollower;
    FluxFollower highFollower;
    TriggerBandGroup groups[2];
    float smoother[4]{};
};
