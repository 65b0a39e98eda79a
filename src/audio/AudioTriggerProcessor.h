#pragma once

#include "audio/AbstractAudioTriggerProcessor.h"
#include "audio/AudioNode.h"
#include "audio/AudioTriggerFluxEnvelope.h"
#include "audio/AudioTriggerOnsetDetector.h"
#include "audio/AudioTriggerPreFilter.h"
#include "audio/AudioTriggerSettings.h"
#include "audio/MidiOutNotes.h"
#include "audio/Port.h"
#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"

#include <cstdint>

class AllPortsBase;
class AudioMath;
class AudioProcessorBase;
class NoteReactiveProcessor;

// Restarts the modulation on transients: filters the main or sidechain input, computes the detection
// function, finds onsets and inserts a note-on event (note 60, source audio trigger) into the product
// processor's event list for each onset louder than the threshold. After two seconds of digital silence
// it idles until the signal returns, then starts from cleared filters and detectors.
class AudioTriggerProcessor : public AbstractAudioTriggerProcessor,
                              public AudioNode,
                              public AbstractBroadcaster<SamplerateListener>::SingleListener
{
public:
    static constexpr int triggerNote = 60;
    static constexpr float eventValue = 0.5f;

    explicit AudioTriggerProcessor(ServiceProvider& serviceProvider);

    uint32_t getLatencySamples() const override;
    uint32_t getLookAheadSamples() const override { return lookAhead; }
    void setMidiOutOffset(int offset) override { midiOut.setPositionOffset(offset); }
    void process(juce::MidiBuffer& hostMidi, int sliceOffset, int numSamples) override;
    void reset() override;
    void prepare(double sampleRate) override;
    void samplerateChanged(double sampleRate) override { prepare(sampleRate); }

    // Applied where the audio-side settings change; turning `active` off clears the detection state.
    void setSettings(const AudioTriggerSettings& newSettings);
    const AudioTriggerSettings& getSettings() const { return settings; }

    bool isIdle() const { return idle; }
    // The detection function of the last slice, for display and tests.
    const Port<512, 1>& getDetectionCopy() const { return detectionCopy; }

private:
    static constexpr uint64_t idleSilence = 1536000;

    void detect(int numSamples);
    // Counts silence and wakes up from idle; false while idle.
    bool updateSilence(int numSamples);
    void clearDetection();
    void emitEvents(int numSamples);

    AudioMath& audioMath;
    AllPortsBase& ports;
    AudioProcessorBase* processor = nullptr;
    NoteReactiveProcessor* eventTarget = nullptr;
    AudioTriggerSettings settings;

    Port<512, 2> detectorInput;
    Port<512, 1> detectionPort;
    Port<512, 1> detectionCopy;
    AudioTriggerPreFilter preFilter;
    AudioTriggerFluxEnvelope fluxEnvelope;
    AudioTriggerOnsetDetector onsetDetector;
    MidiOutNotes midiOut;

    uint32_t lookAhead = 0;
    uint64_t silentSamples = idleSilence;
    bool idle = true;
};
