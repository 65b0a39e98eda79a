#include "instance/AudioProcessorBase.h"

#include "audio/AbstractMidiPortsProcessor.h"
#include "audio/AbstractValueSmootherProcessor.h"
#include "audio/AbstractWaveProcessor.h"
#include "audio/AllPortsBase.h"
#include "audio/AudioMath.h"
#include "audio/BypassProcessor.h"
#include "audio/DawParameterHandler.h"
#include "audio/LatencyPadding.h"
#include "audio/MasterVolume.h"
#include "audio/SampleDelay.h"
#include "document/PluginStateBase.h"
#include "document/PluginStateTransmitter.h"
#include "document/ReadyDocument.h"
#include "editor/AudioEditorBase.h"
#include "instance/AudioDomainBuilder.h"
#include "instance/ProductFactoryBase.h"
#include "instance/SharedDomainBuilder.h"
#include "services/ProductName.h"
#include "shell/ActionEvent.h"
#include "shell/EventFactory.h"
#include "shell/HostInfo.h"
#include "shell/MessageThreadAccess.h"
#include "shell/ServiceProvider.h"
#include "shell/TaskQueue.h"
#include "state/ModuleStateModelEnvironment.h"
#include "state/StateFunctionListener.h"

#include <algorithm>

namespace
{
bool isAudioUnit(juce::AudioProcessor::WrapperType type)
{
    return type == juce::AudioProcessor::wrapperType_AudioUnit ||
           type == juce::AudioProcessor::wrapperType_AudioUnitv3;
}

int channelCount(const juce::AudioProcessor::BusesLayout& layout, bool isInput, int bus)
{
    const auto& buses = isInput ? layout.inputBuses : layout.outputBuses;
    return bus < buses.size() ? buses.getReference(bus).size() : 0;
}

PluginStateTransmitter::SaveRequest saveRequestFor(juce::MemoryBlock& destination,
                                                   std::shared_ptr<PluginStateBase> snapshot)
{
    return {destination, {}, {}, {}, std::move(snapshot), juce::Time::currentTimeMillis()};
}
} // namespace

// The host-facing processor comes first, with the product's buses; the domains follow.
AudioProcessorBase::AudioProcessorBase(std::unique_ptr<ProductFactoryBase> productFactory)
    : AudioProcessorBase(*productFactory, productFactory->getBuses(), productFactory.get())
{
    factory = std::move(productFactory);
    if (auto* document = factory->findService<PluginStateBase>(ServiceDomain::audio))
        masterVolume = std::make_unique<MasterVolume>(*factory, document->getMainVolume());
}

ServiceProvider& AudioProcessorBase::buildInstance(ProductFactoryBase& productFactory)
{
    SharedDomainBuilder(productFactory).build();
    AudioDomainBuilder(productFactory).build();
    productFactory.initMessageDomain();
    return productFactory;
}

AudioProcessorBase::AudioProcessorBase(ServiceProvider& serviceProvider, const BusesProperties& buses)
    : AudioProcessorBase(serviceProvider, buses, nullptr)
{
}

AudioProcessorBase::AudioProcessorBase(ServiceProvider& serviceProvider, const BusesProperties& buses,
                                       ProductFactoryBase* productFactoryToBuild)
    : juce::AudioProcessor(buses),
      AudioNode(productFactoryToBuild != nullptr ? buildInstance(*productFactoryToBuild) : serviceProvider),
      EventResponder(serviceProvider, ServiceDomain::audio),
      audioMath(&serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      valueSmootherProcessor(
          serviceProvider.findService<AbstractValueSmootherProcessor>(ServiceDomain::audio)),
      hostInfo(&serviceProvider.getService<HostInfo>(ServiceDomain::shared)),
      bypass(&serviceProvider.getService<BypassProcessor>(ServiceDomain::audio)),
      ports(&serviceProvider.getService<AllPortsBase>(ServiceDomain::audio)),
      audioQueue(&serviceProvider.getService<TaskQueue>(ServiceDomain::audio)),
      uiQueue(serviceProvider.findService<TaskQueue>(ServiceDomain::message)),
      midiPorts(serviceProvider.findService<AbstractMidiPortsProcessor>(ServiceDomain::audio)),
      parameterHandler(serviceProvider.findService<DawParameterHandler>(ServiceDomain::audio)),
      transmitter(serviceProvider.findService<PluginStateTransmitter>(ServiceDomain::shared)),
      cachedLayout(getBusesLayout())
{
    if (parameterHandler != nullptr)
        parameterHandler->setProcessor(*this);
    static const juce::Identifier directEventFactoryName{"DirectEventFactory"};
    serviceProvider.fillServiceDelayed(directEventFactory, ServiceDomain::audio, directEventFactoryName);
    serviceProvider.fillServiceDelayed(waveProcessor, ServiceDomain::audio);
    // Audio Unit hosts round the latency through seconds; the outputs carry the samples added for it.
    if (isAudioUnit(wrapperType))
        outputDelay = std::make_unique<SampleDelay>(serviceProvider, nullptr, 8);
    audioMath->resetPositionHistory();
}

AudioProcessorBase::~AudioProcessorBase()
{
    tearDown();
}

// Hosts destroy instances from threads of their own while the plugin's message thread runs the timer and
// asynchronous callbacks; holding that thread, none of them runs during the teardown or starts after it.
void AudioProcessorBase::tearDown(std::function<void()> const& releaseProductParts)
{
    if (tornDown)
        return;
    tornDown = true;
    if (juce::MessageManager::getInstanceWithoutCreating() == nullptr)
    {
        tearDownHeld(releaseProductParts);
        return;
    }
    const juce::MessageManagerLock messageThread;
    tearDownHeld(releaseProductParts);
}

void AudioProcessorBase::forwardTeardown()
{
    if (factory != nullptr)
        factory->processorDestroying();
}

void AudioProcessorBase::tearDownHeld(std::function<void()> const& releaseProductParts)
{
    stopTimer();
    masterReference.clear();
    postInitListeners.clear();
    readyDocument.reset();
    if (factory != nullptr)
    {
        factory->processorDestroying();
        // The audio domain's dispatcher goes with the domain.
        leaveDispatcher();
        // An editor's domain still open goes first: its services lean on the message domain.
        factory->clearDomain(ServiceDomain::ui);
        factory->clearDomain(ServiceDomain::message);
    }
    if (releaseProductParts)
        releaseProductParts();
    if (factory == nullptr)
        return;
    factory->clearDomain(ServiceDomain::audio);
    outputDelay.reset();
    factory.reset();
    masterVolume.reset();
}

void AudioProcessorBase::postInit()
{
    if (auto* document = getMessageDocument())
    {
        postInitListeners.push_back(std::make_unique<StateFunctionListener>(
            document->metaData.programName,
            [this](StateUpdateContext const& context) { programNameChanged(context); }));
        if (factory != nullptr)
            readyDocument = std::make_unique<ReadyDocument>(*document, *factory);
    }
    startTimer(timerIntervalMs);
}

// Loads and user edits rename the program; the host is told unless it made the change itself.
void AudioProcessorBase::programNameChanged(StateUpdateContext context)
{
    const auto reason = context.getReason();
    if (reason == StateUpdateContext::hostParameter)
        return;
    if (reason == StateUpdateContext::forced &&
        getMessageDocument()->metaData.requester.getValue() < LoadingRequester::PresetManager)
        return;
    updateHostDisplay(juce::AudioProcessorListener::ChangeDetails().withProgramChanged(true));
}

PluginStateBase* AudioProcessorBase::getMessageDocument() const
{
    return getServiceProvider()->findService<PluginStateBase>(ServiceDomain::message);
}

const juce::String AudioProcessorBase::getProgramName(int)
{
    auto* document = getMessageDocument();
    return document != nullptr ? document->metaData.programName.getValue() : juce::String();
}

void AudioProcessorBase::changeProgramName(int, const juce::String& newName)
{
    auto* document = getMessageDocument();
    if (document == nullptr || document->metaData.programName.getValue() == newName)
        return;
    document->metaData.programName.getModifier().setValue(
        newName, StateUpdateContext{StateUpdateContext::hostParameter});
}

void AudioProcessorBase::getStateInformation(juce::MemoryBlock& dest)
{
    juce::MemoryBlock chunk;
    if (!MessageThreadAccess::run([this, &chunk] { writeState(chunk); }, messageThreadWaitMs))
    {
        if (const auto pending = pendingRestore.get())
            chunk = pending->data;
        else
            writeReadyState(chunk);
    }
    dest.append(chunk.getData(), chunk.getSize());
}

void AudioProcessorBase::writeState(juce::MemoryBlock& destination)
{
    if (transmitter == nullptr || factory == nullptr)
        return;
    applyPendingRestore();
    catchUpWithTheAudioSide();
    auto request = saveRequestFor(destination, factory->createState());
    transmitter->writeStateDocument(request);
}

// The host's values go in from the parameters: the audio side may have applied them without the message
// side having seen them yet.
void AudioProcessorBase::writeReadyState(juce::MemoryBlock& destination) const
{
    if (transmitter == nullptr || readyDocument == nullptr)
        return;
    std::shared_ptr<PluginStateBase> snapshot = readyDocument->take();
    ModuleStateModelEnvironment numbering("save");
    numbering.applyTo(*snapshot);
    if (parameterHandler != nullptr)
        parameterHandler->giveHostValuesTo(numbering.getTargetProvider());
    auto request = saveRequestFor(destination, std::move(snapshot));
    transmitter->writeSnapshot(request);
}

void AudioProcessorBase::setStateInformation(const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;
    // Read in place: a copy of a chunk far larger than any document would cost more than refusing it.
    const auto restoreNow = [this, data, sizeInBytes]
    {
        // This restore comes after any that is still pending.
        pendingRestore.clear();
        restoreState(data, sizeInBytes);
    };
    if (MessageThreadAccess::run(restoreNow))
        return;
    // The message thread is busy for long: the chunk is restored as soon as it comes back, before any
    // save or later restore, and saves meanwhile return it.
    pendingRestore.put(juce::MemoryBlock(data, static_cast<size_t>(sizeInBytes)));
    juce::MessageManager::callAsync(
        [processor = juce::WeakReference<AudioProcessorBase>(this)]
        {
            if (processor != nullptr)
                processor->applyPendingRestore();
        });
}

// The chunk stays pending until the ready copy holds its state, so that a save from another thread finds
// one or the other.
void AudioProcessorBase::applyPendingRestore()
{
    const auto pending = pendingRestore.get();
    if (!pending.has_value())
        return;
    restoreState(pending->data.getData(), static_cast<int>(pending->data.getSize()));
    if (readyDocument != nullptr)
        readyDocument->refresh();
    pendingRestore.clear(pending->generation);
}

// A chunk that does not load leaves the current state as it is; the outcome is reported either way.
void AudioProcessorBase::restoreState(const void* data, int sizeInBytes)
{
    if (transmitter == nullptr)
        return;
    PluginStateLoader::Request request;
    request.data = data;
    request.size = sizeInBytes;
    request.requester = LoadingRequester::Daw;
    auto result = transmitter->loadStateDocument(request);
    transmitter->completeLoad(result);
    announceParameterValues();
}

void AudioProcessorBase::announceParameterValues()
{
    if (parameterHandler != nullptr)
        parameterHandler->announceValues();
}

juce::String AudioProcessorBase::makeName(const juce::String& productName, const juce::String& version)
{
    return makeDisplayProductName(productName, version);
}

const juce::String AudioProcessorBase::getName() const
{
    return makeName(JucePlugin_Name, JucePlugin_VersionString);
}

// The timer's idle drain works on the audio side under the callback lock: preparing and releasing take it
// too, so that each queue has one consumer at a time. No block runs meanwhile, so the audio thread never
// waits for it.
void AudioProcessorBase::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    const juce::ScopedLock lock(getCallbackLock());
    audioMath->prepare(maximumBlockSize, sampleRate);
    positionCarrier.clear();
    post(4);
    audioQueue->process();
    // Reported before the first block so that hosts compensate from the start.
    applyRequestedLatency();
    cachedLayout = getBusesLayout();
    // The LV2 wrapper starts listening to parameters only after the processor is built.
    announceParameterValues();
}

void AudioProcessorBase::releaseResources()
{
    const juce::ScopedLock lock(getCallbackLock());
    post(3);
    blockWatch.resourcesReleased();
}

void AudioProcessorBase::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    ownBypass = true;
    processBlock(buffer, midi);
    ownBypass = false;
}

bool AudioProcessorBase::bypassedByParameter() const
{
    if (parameterHandler == nullptr || !parameterHandler->bypassParameterIndex.has_value())
        return false;
    auto const& parameters = getParameters();
    auto const index = *parameterHandler->bypassParameterIndex;
    return juce::isPositiveAndBelow(index, parameters.size()) && parameters[index]->getValue() > 0.5f;
}

void AudioProcessorBase::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    blockWatch.blockStarted(juce::Time::getMillisecondCounter());
    bypass->setBypassed(ownBypass || bypassedByParameter());
    const int numSamples = buffer.getNumSamples();
    const bool wasPlaying = audioMath->isPlaying();
    updateTransport(numSamples);
    if (audioMath->isPlaying() != wasPlaying)
        post(wasPlaying ? 6 : 5);
    if (midiPorts != nullptr)
        midiPorts->processMidiIn(midi);
    processMidi(midi, numSamples);
    // Changes from the message side and from host parameters reach the audio-side state here.
    audioQueue->process();
    // On this thread the wrappers send what the plugin tells the host with the block: called from the
    // message thread, they would touch their own state while the host's thread does.
    if (parameterHandler != nullptr)
        parameterHandler->correctHostValues();
    if (!firstBlockPending)
        applyRequestedLatency();
    firstBlockPending = false;
    updateWaves();
    beginBlock(buffer);
    processSlices(buffer, midi);
    if (midiPorts != nullptr)
        midiPorts->processMidiOut(buffer, midi);
    endBlock(buffer, midi);
    // JUCE's LV2 wrapper sends the host whatever the buffer holds; the others drop it for a processor
    // that produces no MIDI, so the host's notes would come back out under LV2 alone.
    if (wrapperType == wrapperType_LV2 && !producesMidi())
        midi.clear();
    if (masterVolume != nullptr)
        masterVolume->process(buffer);
    delayByLatencyPadding(buffer);
    blockWatch.blockFinished();
}

void AudioProcessorBase::updateTransport(int numSamples)
{
    auto* host = getPlayHead();
    auto position =
        host != nullptr ? host->getPosition() : juce::Optional<juce::AudioPlayHead::PositionInfo>();
    // JUCE's LV2 wrapper passes on only the blocks that carry a position message.
    if (wrapperType == wrapperType_LV2)
        position = positionCarrier.take(position, numSamples, audioMath->getSampleRate());
    audioMath->updateFromPlayHead(position, numSamples, {hostInfo->hostKind, hostInfo->isFlStudio});
}

juce::AudioBuffer<float> AudioProcessorBase::mainBusOf(juce::AudioBuffer<float>& buffer) const
{
    const int channels = std::min(buffer.getNumChannels(), channelCount(cachedLayout, false, 0));
    return {buffer.getArrayOfWritePointers(), channels, buffer.getNumSamples()};
}

void AudioProcessorBase::processSlices(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    auto mainBus = mainBusOf(buffer);
    const int numSamples = buffer.getNumSamples();
    for (int offset = 0; offset < numSamples; offset += maxSliceSamples)
        processOneSlice(buffer, mainBus, midi, offset, std::min(maxSliceSamples, numSamples - offset));
}

void AudioProcessorBase::processOneSlice(juce::AudioBuffer<float>& buffer, juce::AudioBuffer<float>& mainBus,
                                         juce::MidiBuffer& midi, int offset, int numSamples)
{
    beginSlice(buffer, midi, offset);
    bypass->captureDry(offset, numSamples, mainBus);
    bypass->preFade(offset, numSamples, mainBus);
    if (shouldSuspend())
    {
        if (!suspended)
        {
            suspended = true;
            bypass->markResuming();
            bypassEngaged();
        }
        processSliceBypassed(buffer, midi, offset, numSamples);
    }
    else
    {
        if (suspended)
        {
            bypassReleased();
            suspended = false;
        }
        processSlice(buffer, midi, offset, numSamples);
    }
    bypass->mix(offset, numSamples, mainBus);
    audioMath->advance(numSamples);
}

bool AudioProcessorBase::shouldSuspend() const
{
    return bypass->isBypassed() &&
           bypass->getDryCount() > static_cast<uint64_t>(std::max(0, getLatencySamples()));
}

void AudioProcessorBase::delayByLatencyPadding(juce::AudioBuffer<float>& buffer)
{
    if (outputDelay == nullptr)
        return;
    outputDelay->setDelays(latencyPadding);
    auto mainBus = mainBusOf(buffer);
    for (int channel = 0; channel < std::min(2, mainBus.getNumChannels()); ++channel)
        outputDelay->processChannel(channel, mainBus.getWritePointer(channel), mainBus.getNumSamples());
}

void AudioProcessorBase::applyRequestedLatency()
{
    if (requestedLatency == appliedRequest)
    {
        skipLatencyHook = false;
        return;
    }
    reportLatency();
    appliedRequest = requestedLatency;
    if (!skipLatencyHook)
        latencyChanged();
    skipLatencyHook = false;
}

void AudioProcessorBase::reportLatency()
{
    int latency = requestedLatency;
    if (outputDelay != nullptr)
    {
        latencyPadding = findLatencyPadding(latency, audioMath->getSampleRate());
        latency += latencyPadding;
    }
    if (latency != getLatencySamples())
        setLatencySamples(latency);
}

void AudioProcessorBase::reset()
{
    audioMath->resetPositionHistory();
    audioMath->stop();
    positionCarrier.clear();
    if (valueSmootherProcessor != nullptr)
        valueSmootherProcessor->reset();
    if (outputDelay != nullptr)
        outputDelay->clear();
    bypass->resetToTarget();
}

void AudioProcessorBase::processorLayoutsChanged()
{
    if (hostInfo->isFlStudioOrMaschine)
        cachedLayout = getBusesLayout();
}

void AudioProcessorBase::post(int eventId)
{
    if (directEventFactory != nullptr)
        directEventFactory->post(ActionEvent(eventId));
}

void AudioProcessorBase::timerCallback()
{
    drainAudioSideWhenIdle();
    if (uiQueue != nullptr)
        uiQueue->process();
    if (readyDocument != nullptr)
        readyDocument->refresh();
    tickEditor();
}

// JUCE's active-editor access takes only its own lock: the callback lock here would make the audio thread
// wait for the message thread.
void AudioProcessorBase::tickEditor()
{
    if (auto* editor = dynamic_cast<AudioEditorBase*>(getActiveEditor());
        editor != nullptr && editor->isReady())
        editor->timerStep();
}

juce::AudioProcessorEditor* AudioProcessorBase::createEditor()
{
    auto* productFactory = getServiceProvider()->findService<ProductFactoryBase>(ServiceDomain::shared);
    return productFactory != nullptr ? productFactory->createEditor(*this).release() : nullptr;
}

// While the host streams no audio, the message thread takes over the audio side.
void AudioProcessorBase::drainAudioSideWhenIdle()
{
    if (blockWatch.isIdle(juce::Time::getMillisecondCounter()))
        drainAudioSideIfFree();
}

// Never waits for the audio thread, and never during offline rendering. True when it drained.
bool AudioProcessorBase::drainAudioSideIfFree()
{
    if (isNonRealtime())
        return false;
    const juce::ScopedTryLock lock(getCallbackLock());
    if (!lock.isLocked())
        return false;
    audioQueue->process();
    updateWaves();
    return true;
}

// A host may set parameters and save at once: their values, and every change the audio side applied,
// reach the message-side document before it is written. While blocks arrive the audio thread drains its
// own queue, so the save waits for a block that started after this call rather than take the lock the
// audio thread needs; once the host released resources or has streamed nothing for long, the message
// thread drains for it. When the host merely stopped calling, or neither happens soon, the host values go
// to the message side straight from the parameters.
void AudioProcessorBase::catchUpWithTheAudioSide()
{
    const bool caughtUp = waitForTheAudioSide();
    if (uiQueue != nullptr)
        uiQueue->process();
    if (!caughtUp && parameterHandler != nullptr)
        parameterHandler->passHostValuesToMessageSide();
}

// The block running now may have drained its queue before this call; the one after it did not.
bool AudioProcessorBase::waitForTheAudioSide()
{
    const auto finishedBefore = blockWatch.countFinishedBlocks();
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        if (blockWatch.countFinishedBlocks() - finishedBefore >= 2)
            return true;
        const auto now = juce::Time::getMillisecondCounter();
        if (blockWatch.isIdle(now) && drainAudioSideIfFree())
            return true;
        if (blockWatch.hasPaused(now) || now - start >= catchUpLimitMs)
            return false;
        juce::Thread::sleep(1);
    }
}

// Changed waves are rendered once per block, before it is cut into slices.
void AudioProcessorBase::updateWaves()
{
    if (waveProcessor != nullptr)
        waveProcessor->update();
}

void AudioProcessorBase::processMidi(juce::MidiBuffer&, int) {}
void AudioProcessorBase::beginBlock(juce::AudioBuffer<float>&) {}
void AudioProcessorBase::beginSlice(juce::AudioBuffer<float>&, juce::MidiBuffer&, int) {}
void AudioProcessorBase::processSliceBypassed(juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) {}
void AudioProcessorBase::endBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

void AudioProcessorBase::readInputPorts(const juce::AudioBuffer<float>& buffer, int offset, int numSamples)
{
    const int mainChannels = std::min(buffer.getNumChannels(), channelCount(cachedLayout, true, 0));
    if (mainChannels > 0)
    {
        std::copy_n(buffer.getReadPointer(0, offset), numSamples, ports->input.left);
        std::copy_n(buffer.getReadPointer(std::min(1, mainChannels - 1), offset), numSamples,
                    ports->input.right);
        ports->input.varying = true;
    }
    else
    {
        ports->input.setConstant(0.0f, 0.0f);
    }
    readSidechainPort(buffer, offset, numSamples);
}

void AudioProcessorBase::readSidechainPort(const juce::AudioBuffer<float>& buffer, int offset, int numSamples)
{
    const int first = channelCount(cachedLayout, true, 0);
    const int channels = std::min(channelCount(cachedLayout, true, 1), buffer.getNumChannels() - first);
    if (channels <= 0)
    {
        ports->sidechain.setConstant(0.0f, 0.0f);
        return;
    }
    std::copy_n(buffer.getReadPointer(first, offset), numSamples, ports->sidechain.left);
    std::copy_n(buffer.getReadPointer(first + std::min(1, channels - 1), offset), numSamples,
                ports->sidechain.right);
    ports->sidechain.varying = true;
}

void AudioProcessorBase::writeOutputPort(juce::AudioBuffer<float>& buffer, int offset, int numSamples)
{
    const int channels = std::min(buffer.getNumChannels(), channelCount(cachedLayout, false, 0));
    ports->output.expand(numSamples);
    if (channels > 0)
        buffer.copyFrom(0, offset, ports->output.left, numSamples);
    if (channels > 1)
        buffer.copyFrom(1, offset, ports->output.right, numSamples);
}
