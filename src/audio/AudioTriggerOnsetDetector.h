#pragma once

#include "audio/AudioNode.h"
#include "audio/Port.h"
#include "audio/SamplerateListener.h"
#include "document/AudioTriggerProcessorAlgorithm.h"
#include "shell/AbstractBroadcaster.h"
#include "state/EnumState.h"
#include "state/StateListener.h"

#include <atomic>
#include <memory>
#include <vector>

class AudioMath;

// Finds onsets in the trigger's detection function: a rise above twice the recent floor, ended by a
// fall to half its peak or by a hold time. A counted onset is reported with the largest input amplitude
// seen during it, exactly W - 1 samples after its steepest rise (W, the window, is 10 ms), so that a
// fixed latency of W samples puts every trigger on its transient.
class AudioTriggerOnsetDetector : public AudioNode,
                                  public AbstractBroadcaster<SamplerateListener>::SingleListener
{
public:
    struct Ports
    {
        Port<512, 2>& input;     // the filtered input the amplitudes are taken from
        Port<512, 1>& detection; // detection function in, onset train out
        Port<512, 1>& copy;      // receives the detection function
    };

    AudioTriggerOnsetDetector(ServiceProvider& serviceProvider, const Ports& ports);

    // Sizes the report ring for the rate and drops every pending report. Not on the audio thread.
    void samplerateChanged(double sampleRate) override;

    // A new detection function drops the pending reports of the old one, at the next process: the
    // setting may change on any thread.
    void listenTo(EnumState<AudioTriggerProcessorAlgorithm>& algorithm);

    // Replaces `numSamples` detection values by the onset train: 0, or an onset's amplitude at the sample
    // it is reported on. `detail` (0..1) lowers the peak an onset needs; onsets lasting longer than the
    // window are reported early once their amplitude reaches `threshold`.
    void process(int numSamples, float detail, float threshold);

    // Clears all detection state; the detector then starts inside an onset of peak 0.
    void reset();

    int getWindow() const { return window; }

    // The detection peak an onset must reach at a detail setting: 1 at 0, about 0.0909 at 0.5, 0.001 at 1.
    static float peakThreshold(float detail);

private:
    struct Context
    {
        float peakThreshold;
        float amplitudeThreshold;
        float smootherGain;
    };

    float processSample(float x, float left, float right, const Context& context);
    void followOnset(float x, float left, float right, const Context& context);
    void report();
    void restartRingIfAsked();

    AudioMath& audioMath;
    Ports ports;

    float floor = 0.0f;
    float peak = 0.0f;
    bool inOnset = false;
    float maxNormRise = 0.0f;
    float maxAmp = 0.0f;
    int count = 0;
    int decayCount = 0;
    int sinceMaxNormRise = 0;
    bool emitted = false;

    std::vector<float> ring;
    int ringIndex = 0;
    int window = 1;
    int hold = 1;
    float smootherState = 0.0f;
    std::atomic<bool> ringRestartPending{false};
    std::unique_ptr<StateListener> algorithmListener;
};
