#pragma once

#include "audio/AbstractAudioTriggerProcessor.h"
#include "audio/AtomicAudioTriggerSettings.h"
#include "audio/AudioNode.h"
#include "audio/AudioTriggerFluxEnvelope.h"
#include "audio/AudioTriggerGraphData.h"
#include "audio/AudioTriggerOnsetDetector.h"
#include "audio/AudioTriggerPreFilter.h"
#include "audio/AudioTriggerSettings.h"
#include "audio/CircularFifoStream.h"
#include "audio/DataAggregator.h"
#include "audio/MidiOutNotes.h"
#include "audio/Port.h"
#include "audio/SamplerateListener.h"
#include "shell/AbstractBroadcaster.h"
#include "state/BoolState.h"

#include <atomic>
#include <cstdint>
#include <memory>

class AbstractInputMonitoringProcessor;
class AllPortsBase;
class AudioMath;
class AudioTriggerState;
class FilterAudioMath;
class HostProcessor;
class InputMonitoringStateModel;
class NoteEventTarget;
class StateListener;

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

    // The two zoom levels of the editor's trigger graph: samples per graph element.
    static constexpr int graphFifoSize = 1024;
    static constexpr int coarseGraphSamples = 220;
    static constexpr int fineGraphSamples = 44;

    // Takes the larger input and detection and the onset of larger size of two graph elements.
    struct AccumulateGraphElement
    {
        AudioTriggerGraphData::Element operator()(const AudioTriggerGraphData::Element& sum,
                                                  const AudioTriggerGraphData::Element& next) const;
    };

    // What the trigger is wired to besides the registry: the instance's settings and input monitoring,
    // and the audio-side document's "editorOpen", which decides whether the graph is fed.
    struct Connections
    {
        AudioTriggerState& settings;
        InputMonitoringStateModel& inputMonitoring;
        BoolState& editorOpen;
    };

    AudioTriggerProcessor(ServiceProvider& serviceProvider, const Connections& connections);
    ~AudioTriggerProcessor() override;

    uint32_t getLatencySamples() const override;
    uint32_t getLookAheadSamples() const override { return lookAhead; }
    void setMidiOutOffset(int offset) override { midiOut.setPositionOffset(offset); }
    void process(juce::MidiBuffer& hostMidi, int sliceOffset, int numSamples) override;
    void reset() override;
    void prepare(double sampleRate) override;
    void samplerateChanged(double sampleRate) override { prepare(sampleRate); }

    // Any thread: the next slice takes them.
    void setSettings(const AudioTriggerSettings& newSettings) { published.store(newSettings); }
    AudioTriggerSettings getSettings() const { return published.load(); }
    AtomicAudioTriggerSettings& getPublishedSettings() { return published; }

    bool isIdle() const { return idle; }
    // The detection function of the last slice, for display and tests.
    const Port<512, 1>& getDetectionCopy() const { return detectionCopy; }
    // Read by the editor's trigger graph on the message thread.
    CircularFifoStream<AudioTriggerGraphData::Element>& getCoarseGraph() { return coarseGraph; }
    CircularFifoStream<AudioTriggerGraphData::Element>& getFineGraph() { return fineGraph; }
    InputMonitoringStateModel& getInputMonitoring() const { return inputMonitoring; }
    AbstractInputMonitoringProcessor* getInputMonitoringProcessor() const { return inputMonitoringProcessor; }

private:
    static constexpr uint64_t idleSilence = 1536000;

    void detect(int numSamples);
    // Counts silence and wakes up from idle; false while idle.
    bool updateSilence(int numSamples);
    void clearDetection();
    void emitEvents(int numSamples);
    void registerStateListeners();
    void activeChanged(bool active);
    void resetIfAsked();
    void feedGraph(int numSamples, bool detected);

    using GraphAggregator = DataAggregator<AudioTriggerGraphData::Element, AccumulateGraphElement>;

    AudioMath& audioMath;
    const FilterAudioMath& filterMath;
    AllPortsBase& ports;
    HostProcessor* processor = nullptr;
    NoteEventTarget* eventTarget = nullptr;
    AbstractInputMonitoringProcessor* inputMonitoringProcessor = nullptr;
    AudioTriggerState& settingsState;
    InputMonitoringStateModel& inputMonitoring;
    BoolState& editorOpen;
    AtomicAudioTriggerSettings published;
    // The audio thread's copy for the current slice.
    AudioTriggerSettings settings;
    std::unique_ptr<StateListener> activeListener;
    std::unique_ptr<StateListener> editorOpenListener;
    std::atomic<bool> resetPending{false};
    bool feedsGraph = false;

    CircularFifoStream<AudioTriggerGraphData::Element> coarseGraph{graphFifoSize};
    CircularFifoStream<AudioTriggerGraphData::Element> fineGraph{graphFifoSize};
    GraphAggregator coarseAggregator{coarseGraph, coarseGraphSamples};
    GraphAggregator fineAggregator{fineGraph, fineGraphSamples};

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
