/*
 * Runs the product's audio: a voice fed by the input, modulation and smoothed mix and
 * band-frequency ports, delay lines that hold input and sidechain back by the reported latency, an
 * audio trigger that can replace MIDI notes, and an oscilloscope that draws input, output and
 * sidechain while the editor is open. The constructor builds the parts in order, hooks state
 * listeners, loads the default document and processes the audio queue. Latency is recomputed from
 * the trigger and voice smoothing whenever speed type, smoothing or the sample rate changes.
 * releaseParts frees the parts before the audio domain they watch.
 */
#include "instance/AudioProcessor.h"

#include "audio/AbstractAudioTriggerProcessor.h"
#include "audio/AllPorts.h"
#include "audio/AudioMath.h"
#include "audio/AudioTriggerProcessor.h"
#include "audio/AudioTriggerSettingsFeed.h"
#include "audio/DawParameterHandler.h"
#include "audio/LatencyCompensationDelay.h"
#include "audio/OscilloscopeProcessor.h"
#include "audio/ToneTovrel.h"
#include "audio/ValueSmootherProcessor.h"
#include "document/PluginState.h"
#include "document/PluginStateTransmitter.h"
#include "instance/ProductFactory.h"
#include "instance/SharedObjects.h"
#include "shell/TaskQueue.h"
#include "state/ModuleStateModelEnvironment.h"
#include "state/StateFunctionListener.h"

#include <algorithm>
#include <cstring>

namespace
{
// The value smoothers' corner for band frequency and mix.
constexpr ValueSmoother::Parameters smoothing{-0.25f};

// Registers the factory in the shared domain under the base interface name before the base class
// takes ownership, so services built during construction can find it.
std::unique_ptr<ProductFactoryBase> registered(std::unique_ptr<ProductFactory> productFactory)
{
    productFactory->registerExternalService(ServiceDomain::shared, ProductFactoryBase::interfaceName(),
                                            productFactory.get());
    return productFactory;
}

bool sameSamples(float const* a, float const* b, int numSamples)
{
    // Compares raw bytes, so a -0.0 against 0.0 or two NaNs with different bits count as
    // different.
    return std::memcmp(a, b, sizeof(float) * static_cast<size_t>(numSamples)) == 0;
}

// A NaN counts as sound.
bool anyNonZero(float const* samples, int numSamples)
{
    // A -0.0 compares equal to 0.0 and counts as silence.
    for (int i = 0; i < numSamples; ++i)
        if (!(samples[i] == 0.0f))
            return true;
    return false;
}
} // namespace

AudioProcessor::AudioProcessor() : AudioProcessor(std::make_unique<ProductFactory>()) {}

AudioProcessor::AudioProcessor(std::unique_ptr<ProductFactory> productFactory)
    : NoteReactiveProcessor(registered(std::move(productFactory))),
      sharedObjects(getServiceProvider()->getService<SharedObjects>(ServiceDomain::shared)),
      document(dynamic_cast<PluginState&>(
          getServiceProvider()->getService<PluginStateBase>(ServiceDomain::audio))),
      ports(dynamic_cast<AllPorts&>(getServiceProvider()->getService<AllPortsBase>(ServiceDomain::audio))),
      trigger(getServiceProvider()->getService<AbstractAudioTriggerProcessor>(ServiceDomain::audio))
{
    // The oscilloscope's oscillator is set only after createVoice, and the delays use the ports,
    // so this order matters.
    createOscilloscope();
    createHostParameters();
    createVoice();
    inputDelay = std::make_unique<LatencyCompensationDelay>(*getServiceProvider(), &ports.input);
    sidechainDelay = std::make_unique<LatencyCompensationDelay>(*getServiceProvider(), &ports.sidechain);
    oscilloscope->setOscillator(voice->getOscillator());
    ports.input.varying = true;
    ports.sidechain.varying = true;
    triggerFeed = std::make_unique<AudioTriggerSettingsFeed>(sharedObjects.triggerSettings,
                                                             dynamic_cast<AudioTriggerProcessor&>(trigger));
    registerStateListeners();
    // Runs after createHostParameters has added the named parameters.
    getServiceProvider()->getService<DawParameterHandler>(ServiceDomain::audio).fillWithPlaceholders();
    // Runs after the listeners exist, so the loaded document's values reach the voice and trigger
    // settings.
    loadDefaultDocument();
    postInit();
}

AudioProcessor::~AudioProcessor()
{
    tearDown([this] { releaseParts(); });
}

// Runs once the message domain is gone, before the audio domain whose states the listeners watch.
void AudioProcessor::releaseParts()
{
    // Listeners are destroyed from the last registered to the first.
    while (!stateListeners.empty())
        stateListeners.pop_back();
    triggerFeed.reset();
    sidechainDelay.reset();
    inputDelay.reset();
    oscilloscope.reset();
    voice.reset();
}

void AudioProcessor::createOscilloscope()
{
    oscilloscope =
        std::make_unique<OscilloscopeProcessor>(*getServiceProvider(), document.metaData.editorOpen);
    // One oscilloscope layer for each shared buffer, in the buffers' order.
    for (auto& buffer : sharedObjects.oscilloscopeBuffers)
        oscilloscope->addLayer(buffer);
}

void AudioProcessor::createHostParameters()
{
    auto& handler = getServiceProvider()->getService<DawParameterHandler>(ServiceDomain::audio);
    // In call order the host slots read: placeholder, Loop Length, placeholder, Used Wave, four
    // placeholders, Band On, Band Frequency, placeholder, Mix; reordering changes which slot each
    // parameter takes.
    handler.addPlaceholder();
    handler.addParameter("Loop Length", document.loopLength);
    handler.addPlaceholder();
    handler.addParameter("Used Wave", document.usedWave);
    for (int i = 0; i < 4; ++i)
        handler.addPlaceholder();
    handler.addParameter("Band On", document.bandOn);
    handler.addParameter("Band Frequency", document.bandFrequency);
    smooth(ports.bandFrequency.port, ports.bandFrequency.state);
    handler.addPlaceholder();
    handler.addParameter("Mix", document.mix);
    smooth(ports.mix.port, ports.mix.state);
}

// The smoother follows the state's stored value and runs again at each of its changes.
void AudioProcessor::smooth(Port<512, 1>& port, FloatState& state)
{
    // The smoother starts at the state's current value, and a change only activates it to glide to
    // the new value.
    auto* smoother = valueSmootherProcessor->addValue(state.getValue(), port, smoothing);
    stateListeners.push_back(state.createAdapterListener(false, [this, smoother](ValueAdapter&)
                                                         { valueSmootherProcessor->activate(smoother); }));
}

void AudioProcessor::createVoice()
{
    auto const wave = Defs::WaveId::Wave1;
    // The voice starts on the first wave; usedWaveChanged, run by listen at registration, then
    // switches it to the document's chosen wave.
    voice = std::make_unique<ToneTovrel>(
        *getServiceProvider(),
        ToneTovrel::Connections{document.oscillatorQuality, ports.input, ports.modulation, ports.mix.port,
                                ports.bandFrequency.port, ports.output, document.loopLength,
                                document.speedType, document.triggerSmoothing, document.bandOn,
                                document.bandSolo, document.triggerIndicator, document.waveDatas[wave],
                                document.oneShotEndPhase[wave]});
}

void AudioProcessor::listen(StateModel& state, std::function<void()> function)
{
    // Run once now so the current state is applied before any change arrives.
    function();
    stateListeners.push_back(std::make_unique<StateFunctionListener>(
        state, [function = std::move(function)](StateUpdateContext const&) { function(); }));
}

void AudioProcessor::registerStateListeners()
{
    listen(document.usedWave, [this] { usedWaveChanged(); });
    listen(document.speedType, [this] { speedTypeChanged(); });
    listen(document.triggerSmoothing, [this] { updateLatency(); });
}

void AudioProcessor::usedWaveChanged()
{
    // The wave arrays have no element past the last wave: an index from a faulty source picks the nearest.
    usedWave = std::clamp(document.usedWave.getIndex(), 0, document.usedWave.getNumValues() - 1);
    auto const wave = static_cast<Defs::WaveId>(usedWave);
    voice->setWave(document.waveDatas[wave], document.oneShotEndPhase[wave]);
}

// The audio-triggered speed types switch the transient detection on.
void AudioProcessor::speedTypeChanged()
{
    auto const type = document.speedType.getValue();
    auto& active = sharedObjects.triggerSettings.active;
    // Only AudioLoop and AudioOneShot switch detection on; every other speed type switches it off.
    active.getModifier().setValue(type == OscControllerBeatRetriggeredSpeedType::AudioLoop ||
                                      type == OscControllerBeatRetriggeredSpeedType::AudioOneShot,
                                  StateUpdateContext{active.getDefaultContext().getReason()});
    // Detection adds the trigger's latency, so the total is reported again after each switch.
    updateLatency();
}

void AudioProcessor::loadDefaultDocument()
{
    auto& services = *getServiceProvider();
    auto& documents = services.getService<PluginStateTransmitter>(ServiceDomain::shared);
    auto result = documents.loadInitialDocument();
    // A failed load has no document to take values from; the parameters keep the values of the
    // document the processor holds.
    if (result.success && result.environment != nullptr)
        services.getService<DawParameterHandler>(ServiceDomain::audio)
            .takeValuesFrom(result.environment->getTargetProvider());
    // The processor is registered before the queue runs, so tasks that look it up during the load
    // find it.
    services.registerExternalService(ServiceDomain::audio, AudioProcessorBase::interfaceName(), this);
    auto& queue = services.getService<TaskQueue>(ServiceDomain::audio);
    // The first pass runs the tasks the load posted; the second runs those posted by completeLoad.
    queue.process();
    documents.completeLoad(result);
    queue.process();
}

bool AudioProcessor::isAudioTriggering() const
{
    return sharedObjects.triggerSettings.active.getValue();
}

void AudioProcessor::updateLatency()
{
    const int smoothingDelay = voice->smoothingLatency();
    const int latency =
        (isAudioTriggering() ? static_cast<int>(trigger.getLatencySamples()) : 0) + smoothingDelay;
    setRequestedLatency(latency);
    oscilloscope->setLayerDelay(smoothingDelay);
    voice->setLatency(latency);
}

void AudioProcessor::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    // Holding the callback lock keeps processing from running while rates and latency change.
    const juce::ScopedLock lock(getCallbackLock());
    // The nodes learn the rate first, so that the latency the host is told fits it.
    audioMath->prepare(maximumBlockSize, sampleRate);
    updateLatency();
    NoteReactiveProcessor::prepareToPlay(sampleRate, maximumBlockSize);
    // The sidechain picture starts hidden with its layer cleared; the counter only advances while
    // it is shown.
    sidechainQuietSamples = std::numeric_limits<int>::max();
    sidechainShown = false;
    oscilloscope->requestReset(SharedObjects::sidechainLayer);
}

void AudioProcessor::reset()
{
    NoteReactiveProcessor::reset();
    // Clears the voice's state and the delay lines so no earlier audio is heard after a reset.
    voice->reset();
    inputDelay->clear();
    sidechainDelay->clear();
}

bool AudioProcessor::isBusesLayoutSupported(const BusesLayout& layouts) const
{
    const auto main = layouts.getMainInputChannelSet();
    // Main input and output must match with one or two channels; a second input bus, if present,
    // may have up to two channels or none.
    if (main != layouts.getMainOutputChannelSet() || main.size() < 1 || main.size() > 2)
        return false;
    return layouts.inputBuses.size() < 2 || layouts.getChannelSet(true, 1).size() <= 2;
}

void AudioProcessor::processSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                                  int numSamples)
{
    // The trigger reads the input only while audio triggering is on, and its notes are written
    // into the MIDI buffer before the base class handles the slice.
    if (isAudioTriggering())
    {
        readInputPorts(buffer, offset, numSamples);
        trigger.process(midi, offset, numSamples);
    }
    NoteReactiveProcessor::processSlice(buffer, midi, offset, numSamples);
}

void AudioProcessor::renderSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int offset,
                                   int numSamples)
{
    readInputPorts(buffer, offset, numSamples);
    // Computed per segment, so the input and sidechain are delayed by the same latency the host is
    // told.
    const int latency =
        (isAudioTriggering() ? static_cast<int>(trigger.getLatencySamples()) : 0) + voice->smoothingLatency();
    inputDelay->setDelays(latency);
    inputDelay->process(numSamples);
    sidechainDelay->setDelays(latency);
    sidechainDelay->process(numSamples);

    const auto& layout = getCachedLayout();
    // A second input bus with no channels counts as no sidechain, so its visibility is never
    // updated.
    const bool hasSidechain = layout.inputBuses.size() > 1 && layout.getChannelSet(true, 1).size() > 0;
    const bool editorOpen = oscilloscope->isEditorOpen();
    if (editorOpen)
    {
        const auto& oscillator = voice->getOscillator();
        // The time base is taken before the voice processes the segment, so it reflects the
        // oscillator at the segment's start.
        oscilloscope->setTimeBase(oscillator.getFrequency(),
                                  OscilloscopeProcessor::cyclePhase(oscillator.isOneShot(),
                                                                    oscillator.getProgress(),
                                                                    oscillator.getPhase()));
    }
    voice->process(numSamples);
    if (editorOpen)
    {
        oscilloscope->writeLayer(SharedObjects::inputLayer, ports.input, numSamples);
        oscilloscope->writeLayer(SharedObjects::outputLayer, ports.output, numSamples);
        if (hasSidechain)
        {
            updateSidechainVisibility(numSamples);
            if (sidechainShown)
                oscilloscope->writeLayer(SharedObjects::sidechainLayer, ports.sidechain, numSamples);
        }
    }
    // Writing the output ends the segment.
    writeOutputPort(buffer, offset, numSamples);
}

// The sidechain's picture is shown while it carries something other than the input, and hidden after a
// second of being the input again.
void AudioProcessor::updateSidechainVisibility(int numSamples)
{
    const auto& input = ports.input;
    const auto& sidechain = ports.sidechain;
    // The input and sidechain count as the same only when both channels match sample for sample.
    if (sameSamples(sidechain.left, input.left, numSamples) &&
        sameSamples(sidechain.right, input.right, numSamples))
    {
        // A hidden picture stays hidden and its counter does not move while the sidechain matches
        // the input.
        if (!sidechainShown)
            return;
        sidechainQuietSamples += numSamples;
        // Example: at 48,000 Hz with 512-sample segments, the picture hides on the 94th matching
        // segment in a row.
        if (sidechainQuietSamples >= static_cast<int>(audioMath->getSampleRate()))
        {
            sidechainShown = false;
            oscilloscope->requestReset(SharedObjects::sidechainLayer);
        }
        return;
    }
    const bool sounds =
        sidechain.varying ? anyNonZero(sidechain.left, numSamples) || anyNonZero(sidechain.right, numSamples)
                          : !(sidechain.left[0] == 0.0f);
    // A sidechain that differs from the input but is silent changes nothing: a shown picture keeps
    // counting from where it was.
    if (sounds)
    {
        sidechainShown = true;
        sidechainQuietSamples = 0;
    }
}

void AudioProcessor::noteOn(const NoteEvent::Data& event)
{
    // While the audio trigger drives the voice, MIDI notes do not restart it.
    if (isAudioTriggering() && event.source != NoteEvent::audioTrigger)
        return;
    // A retriggered controller also restarts the oscilloscope, so the picture starts together with
    // the new note.
    if (voice->getController().isRetriggered())
        oscilloscope->restart();
    voice->noteOn(event);
}
