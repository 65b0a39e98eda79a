/*
 * Runs the audio trigger once per slice, after any pending reset and with one copy of the
 * published settings. While active, it copies the main or sidechain input into its own port,
 * filters it, and derives the detection function and the onset train from it. Each onset above the
 * threshold becomes a note-on for the event target and, if a MIDI note is set, a MIDI note. After
 * two seconds of silence it idles until sound returns, and graph elements are fed only while the
 * editor is open.
 */
#include "audio/AudioTriggerProcessor.h"

#include "audio/AbstractInputMonitoringProcessor.h"
#include "audio/AllPortsBase.h"
#include "audio/AudioMath.h"
#include "audio/FilterAudioMath.h"
#include "audio/HostProcessor.h"
#include "audio/NoteEventTarget.h"
#include "document/AudioTriggerState.h"
#include "shell/ServiceProvider.h"
#include "state/StateListener.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float silenceLevel = 1e-9f;

bool isSilent(const Port<512, 2>& port, int numSamples)
{
    for (const auto* samples : {port.left, port.right})
    {
        const auto range = juce::FloatVectorOperations::findMinAndMax(samples, numSamples);
        if (std::max(-range.getStart(), range.getEnd()) > silenceLevel)
            return false;
    }
    return true;
}

int velocityOf(float onsetValue)
{
    // Velocity grows with the square root of the onset amplitude: 0.25 gives sqrt 0.5 * 127 =
    // 63.5, cut to 63; 1 and above give 127, and negatives give 0.
    return std::min(127, static_cast<int>(std::sqrt(std::max(onsetValue, 0.0f)) * 127.0f));
}
} // namespace

AudioTriggerProcessor::AudioTriggerProcessor(ServiceProvider& serviceProvider, const Connections& connections)
    : AudioNode(serviceProvider), audioMath(serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      filterMath(serviceProvider.getService<FilterAudioMath>(ServiceDomain::shared)),
      ports(serviceProvider.getService<AllPortsBase>(ServiceDomain::audio)),
      inputMonitoringProcessor(
          serviceProvider.findService<AbstractInputMonitoringProcessor>(ServiceDomain::audio)),
      settingsState(connections.settings), inputMonitoring(connections.inputMonitoring),
      editorOpen(connections.editorOpen), fluxEnvelope(serviceProvider, detectorInput, detectionPort),
      onsetDetector(serviceProvider, {detectorInput, detectionPort, detectionCopy})
{
    // The event target is found once the host processor is registered; until then, or if it is no
    // NoteEventTarget, onsets send no events.
    serviceProvider.fillServiceDelayed<HostProcessor>(
        processor, ServiceDomain::audio,
        [this](HostProcessor& registered) { eventTarget = dynamic_cast<NoteEventTarget*>(&registered); });
    onsetDetector.listenTo(settingsState.algorithm);
    audioMath.addSamplerateListener(*this);
    registerStateListeners();
}

AudioTriggerProcessor::~AudioTriggerProcessor() = default;

AudioTriggerGraphData::Element
AudioTriggerProcessor::AccumulateGraphElement::operator()(const AudioTriggerGraphData::Element& sum,
                                                          const AudioTriggerGraphData::Element& next) const
{
    // Input and detection keep their maxima, and the onset of larger magnitude wins with its sign,
    // so a rejected (negative) onset can stand for the element. On a tie the earlier onset stays.
    return {std::max(sum.input, next.input), std::max(sum.detection, next.detection),
            std::abs(next.onset) > std::abs(sum.onset) ? next.onset : sum.onset};
}

void AudioTriggerProcessor::registerStateListeners()
{
    activeListener = settingsState.active.createValueAdapterListener(
        false, [this](ValueAdapter& adapter, StateUpdateContext) { activeChanged(adapter.getIndex() != 0); });
    // Starting inactive puts the trigger straight into the idle, cleared state.
    if (!settingsState.active.getValue())
        reset();
    editorOpenListener = editorOpen.createValueAdapterListener(
        true, [this](ValueAdapter& adapter, StateUpdateContext) { feedsGraph = adapter.getIndex() != 0; });
}

// The settings may change on any thread: the detection state is cleared by the next slice.
void AudioTriggerProcessor::activeChanged(bool active)
{
    // Only a switch to inactive asks for a reset. After that reset the trigger is idle, so
    // detection is cleared again when sound next arrives.
    if (!active)
        resetPending.store(true, std::memory_order_release);
}

void AudioTriggerProcessor::resetIfAsked()
{
    // The exchange clears the flag as it reads it, so one request gives exactly one reset, on the
    // audio thread.
    if (resetPending.exchange(false, std::memory_order_acquire))
        reset();
}

uint32_t AudioTriggerProcessor::getLatencySamples() const
{
    return static_cast<uint32_t>(onsetDetector.getWindow());
}

void AudioTriggerProcessor::prepare(double)
{
    // No look-ahead is reported, whatever the rate.
    lookAhead = 0;
}

void AudioTriggerProcessor::reset()
{
    clearDetection();
    silentSamples = idleSilence;
    idle = true;
}

void AudioTriggerProcessor::clearDetection()
{
    preFilter.reset();
    fluxEnvelope.reset();
    onsetDetector.reset();
    coarseAggregator.reset();
    fineAggregator.reset();
}

void AudioTriggerProcessor::process(juce::MidiBuffer& hostMidi, int sliceOffset, int numSamples)
{
    // The pending reset runs before anything reads detection state, and the settings are copied
    // once so that the whole slice uses the same values.
    resetIfAsked();
    settings = published.load();
    if (settings.active)
        detect(numSamples);
    // The MIDI output is processed every slice, whether or not detection ran.
    midiOut.process(hostMidi, sliceOffset, numSamples);
}

void AudioTriggerProcessor::detect(int numSamples)
{
    ports.input.expand(numSamples);
    ports.sidechain.expand(numSamples);
    const auto& source = settings.useSidechain ? ports.sidechain : ports.input;
    std::copy_n(source.left, numSamples, detectorInput.left);
    std::copy_n(source.right, numSamples, detectorInput.right);
    detectorInput.varying = true;

    // While idle, only the input level reaches the graph.
    if (!updateSilence(numSamples))
    {
        feedGraph(numSamples, false);
        return;
    }
    // The order matters: the flux envelope is wired to detectorInput and detectionPort, the onset
    // detector replaces the detection values by the onset train, and emitEvents reads that train.
    preFilter.process(detectorInput, numSamples, settings.hpCutoff, settings.lpCutoff, filterMath);
    fluxEnvelope.process(numSamples, settings.algorithm);
    onsetDetector.process(numSamples, settings.detail, settings.threshold);
    emitEvents(numSamples);
    feedGraph(numSamples, true);
}

// Only while an editor is open: nobody reads the graph otherwise.
void AudioTriggerProcessor::feedGraph(int numSamples, bool detected)
{
    if (!feedsGraph)
        return;
    for (int i = 0; i < numSamples; ++i)
    {
        AudioTriggerGraphData::Element element;
        // The input level is the larger absolute value of the two channels; each element goes to
        // both zoom levels, which fold 220 or 44 elements into one.
        element.input = std::max(std::abs(detectorInput.left[i]), std::abs(detectorInput.right[i]));
        if (detected)
        {
            element.detection = detectionCopy.samples[i];
            element.onset = detectionPort.samples[i];
        }
        coarseAggregator.add(element);
        fineAggregator.add(element);
    }
}

bool AudioTriggerProcessor::updateSilence(int numSamples)
{
    if (isSilent(detectorInput, numSamples))
        silentSamples += static_cast<uint64_t>(numSamples);
    else
        silentSamples = 0;

    // The trigger idles once more than two seconds of samples were silent: at 48 kHz with
    // 512-sample slices that limit is 96000 samples, first exceeded on the 188th silent slice
    // (96256).
    if (silentSamples > static_cast<uint64_t>(2.0 * audioMath.getSampleRate()))
    {
        idle = true;
        return false;
    }
    // Leaving idle clears the filters and detectors before this slice is processed.
    if (idle)
    {
        idle = false;
        clearDetection();
    }
    return true;
}

void AudioTriggerProcessor::emitEvents(int numSamples)
{
    const float threshold = settings.threshold;
    // Notes sent as MIDI last 0.1 s, which is 4800 samples at 48 kHz.
    const int noteLength = static_cast<int>(0.1f * audioMath.getSampleRateF());
    for (int i = 0; i < numSamples; ++i)
    {
        const float value = detectionPort.samples[i];
        // The test is written negated so that a NaN value is rejected too.
        if (!(value > threshold))
        {
            // Rejected onsets stay visible as negative values.
            detectionPort.samples[i] = -value;
            continue;
        }
        const int velocity = velocityOf(value);
        if (eventTarget != nullptr)
            eventTarget->addEvent(
                {i, {NoteEvent::noteOn, triggerNote, velocity, eventValue, NoteEvent::audioTrigger, -1}});
        // midiOutNote holds the note number plus one, so 61 sends note 60, one sample after the
        // onset.
        if (settings.midiOutNote > 0)
            midiOut.schedule(settings.midiOutNote - 1, i + 1, noteLength, velocity);
    }
}
