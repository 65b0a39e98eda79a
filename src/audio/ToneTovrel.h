#pragma once

#include "audio/AudioNode.h"
#include "audio/DelayRing.h"
#include "audio/NoteEvent.h"
#include "audio/OscControllerBeatRetriggered.h"
#include "audio/SamplerateListener.h"
#include "audio/TovrelModulation.h"
#include "audio/TriggerSmootherModulationCubic.h"
#include "audio/WaveOsc.h"
#include "shell/AbstractBroadcaster.h"
#include "state/BoolState.h"
#include "state/FloatState.h"

class AudioMath;
class WaveData;

// The modulation voice: renders the used wave into the modulation port once per segment, restarts it
// on triggers (smoothing the restart when asked) and applies it to the audio through the gain and
// band stage.
class ToneTovrel : public AudioNode, public AbstractBroadcaster<SamplerateListener>::Listener
{
public:
    // Everything the voice reads and writes: the product's ports and the document's settings.
    struct Connections
    {
        const EnumState<WaveOscQuality>& oscillatorQuality;
        Port<512, 2>& input;
        Port<512, 1>& modulation;
        Port<512, 1>& mix;
        Port<512, 1>& bandFrequency;
        Port<512, 2>& output;
        const EnumState<Defs::LfoLength>& loopLength;
        const EnumState<OscControllerBeatRetriggeredSpeedType>& speedType;
        const BoolState& triggerSmoothing;
        const BoolState& bandOn;
        const BoolState& bandSolo;
        // Flipped on every trigger, so that the editor can flash.
        BoolState& triggerIndicator;
        // The used wave's rendered data and its one-shot end phase.
        const WaveData& wave;
        const FloatState& oneShotEndPhase;
    };

    static constexpr double smoothingSeconds = 0.006;

    ToneTovrel(ServiceProvider& serviceProvider, const Connections& connections);

    void samplerateChanged(double) override { sampleRateChanged(); }
    // Replaces the delay ring by one for the current sample rate.
    void sampleRateChanged();

    // Renders one segment into the modulation and output ports.
    void process(int numSamples);
    void noteOn(const NoteEvent::Data& event);
    // Samples the smoothing delays the modulation (and the processor must delay the audio by).
    int smoothingLatency() const;
    // The processor's total latency: the host position is read that far back.
    void setLatency(int samples) { latency = samples; }
    // Follows a newly selected wave.
    void setWave(const WaveData& wave, const FloatState& oneShotEndPhase);
    // Host reset: the wave stops, the smoothing starts afresh from silence.
    void reset();

    const WaveOsc& getOscillator() const { return oscillator; }
    const OscControllerBeatRetriggered& getController() const { return controller; }

private:
    bool smoothsTriggers() const { return triggerSmoothing.getValue() && controller.isRetriggered(); }
    void recordModulation(int numSamples);
    void delayModulation(int numSamples);

    AudioMath& audioMath;
    Port<512, 1>& modulation;
    const BoolState& triggerSmoothing;
    BoolState& triggerIndicator;
    const WaveData* wave;
    WaveOsc oscillator;
    OscControllerBeatRetriggered controller;
    TovrelModulation stage;
    TriggerSmootherModulationCubic smoother;
    // The modulation's delay line while triggers are smoothed.
    DelayRing ring;
    int delaySamples = 0;
    int latency = 0;
};
