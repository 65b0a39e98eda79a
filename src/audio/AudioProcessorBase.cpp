/*
 * Runs an instance's host-facing processing. Each block takes the transport from the host's play
 * head, drains the audio task queue, applies any latency request and renders changed waves. It
 * then processes the block in slices; each slice is wrapped by the bypass processor's dry capture,
 * fade and mix and ends with a transport advance. Subclasses fill the per-block and per-slice
 * hooks and move audio between the host buffer and the shared ports with readInputPorts and
 * writeOutputPort, using cachedLayout to map buffer channels to buses. Under Audio Unit wrappers a
 * SampleDelay adds extraLatency samples to the first two main outputs and the same amount to the
 * reported latency, while a timer lets the message thread drain the audio queue when no blocks
 * arrive.
 */
#include "audio/AudioProcessorBase.h"

#include "audio/AbstractValueSmootherProcessor.h"
#include "audio/AbstractWaveProcessor.h"
#include "audio/AllPortsBase.h"
#include "audio/AudioMath.h"
#include "audio/BypassProcessor.h"
#include "audio/ExtraLatency.h"
#include "audio/SampleDelay.h"
#include "services/ProductName.h"
#include "shell/ActionEvent.h"
#include "shell/EventFactory.h"
#include "shell/HostInfo.h"
#include "shell/ServiceProvider.h"
#include "shell/TaskQueue.h"

#include <algorithm>

namespace
{
bool isAudioUnit(juce::AudioProcessor::WrapperType type)
{
    return type == juce::AudioProcessor::wrapperType_AudioUnit ||
           type == juce::AudioProcessor::wrapperType_AudioUnitv3;
}

// Channel count of one bus in the layout, or 0 when the layout has no bus at that index, so
// callers may ask for a sidechain bus that is absent.
int channelCount(const juce::AudioProcessor::BusesLayout& layout, bool isInput, int bus)
{
    const auto& buses = isInput ? layout.inputBuses : layout.outputBuses;
    return bus < buses.size() ? buses.getReference(bus).size() : 0;
}
} // namespace

// audioMath, hostInfo, bypass, ports and audioQueue are required services; the value smoother and
// the message-side queue come from findService and may stay null, which reset and timerCallback
// test.
AudioProcessorBase::AudioProcessorBase(ServiceProvider& serviceProvider, const BusesProperties& buses)
    : juce::AudioProcessor(buses), AudioNode(serviceProvider),
      EventResponder(serviceProvider, ServiceDomain::audio),
      audioMath(&serviceProvider.getService<AudioMath>(ServiceDomain::shared)),
      valueSmootherProcessor(
          serviceProvider.findService<AbstractValueSmootherProcessor>(ServiceDomain::audio)),
      hostInfo(&serviceProvider.getService<HostInfo>(ServiceDomain::shared)),
      bypass(&serviceProvider.getService<BypassProcessor>(ServiceDomain::audio)),
      ports(&serviceProvider.getService<AllPortsBase>(ServiceDomain::audio)),
      audioQueue(&serviceProvider.getService<TaskQueue>(ServiceDomain::audio)),
      uiQueue(serviceProvider.findService<TaskQueue>(ServiceDomain::message)), cachedLayout(getBusesLayout())
{
    static const juce::Identifier directEventFactoryName{"DirectEventFactory"};
    // Both are filled after construction, so they can be null until then; post and updateWaves
    // check for that.
    serviceProvider.fillServiceDelayed(directEventFactory, ServiceDomain::audio, directEventFactoryName);
    serviceProvider.fillServiceDelayed(waveProcessor, ServiceDomain::audio);
    // Audio Unit hosts round the latency through seconds; the outputs carry the samples added for it.
    if (isAudioUnit(wrapperType))
        outputDelay = std::make_unique<SampleDelay>(serviceProvider, nullptr, 8);
    audioMath->resetPositionHistory();
}

AudioProcessorBase::~AudioProcessorBase()
{
    // Stops the timer before this class's members are destroyed, so no further timerCallback
    // reaches them.
    stopTimer();
}

juce::String AudioProcessorBase::makeName(const juce::String& productName, const juce::String& version)
{
    return makeDisplayProductName(productName, version);
}

const juce::String AudioProcessorBase::getName() const
{
    return makeName(JucePlugin_Name, JucePlugin_VersionString);
}

void AudioProcessorBase::prepareToPlay(double sampleRate, int maximumBlockSize)
{
    // AudioMath gets the rate and block size first, so its listeners are updated before the event
    // is posted and the audio queue is drained.
    audioMath->prepare(maximumBlockSize, sampleRate);
    post(4);
    audioQueue->process();
    // Reported before the first block so that hosts compensate from the start.
    applyRequestedLatency();
    // The cached layout decides which channels the port copies use; apart from
    // processorLayoutsChanged for FL Studio or Maschine hosts, it is refreshed only here.
    cachedLayout = getBusesLayout();
}

void AudioProcessorBase::releaseResources()
{
    post(3);
    blockWatch.resourcesReleased();
}

void AudioProcessorBase::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Host bypass runs through the normal block path with ownBypass set, so the bypass processor
    // fades to dry and the transport keeps moving; the flag is cleared after the block.
    ownBypass = true;
    processBlock(buffer, midi);
    ownBypass = false;
}

void AudioProcessorBase::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    blockWatch.blockStarted(juce::Time::getMillisecondCounter());
    bypass->setBypassed(ownBypass);
    const int numSamples = buffer.getNumSamples();
    // Comparing the play state before and after updateTransport posts one event id when playback
    // starts and the other when it stops, at most once per block.
    const bool wasPlaying = audioMath->isPlaying();
    updateTransport(numSamples);
    if (audioMath->isPlaying() != wasPlaying)
        post(wasPlaying ? 6 : 5);
    processMidi(midi, numSamples);
    // Changes from the message side and from host parameters reach the audio-side state here.
    audioQueue->process();
    // While firstBlockPending is still set, the request is not applied here, which leaves that
    // block with the latency prepareToPlay reported; later blocks pick up any change made since.
    if (!firstBlockPending)
        applyRequestedLatency();
    firstBlockPending = false;
    updateWaves();
    beginBlock(buffer);
    processSlices(buffer, midi);
    endBlock(buffer, midi);
    // Runs last, so the Audio Unit delay acts on the fully mixed output, bypass mix included.
    delayByExtraLatency(buffer);
}

void AudioProcessorBase::updateTransport(int numSamples)
{
    auto* host = getPlayHead();
    const auto position =
        host != nullptr ? host->getPosition() : juce::Optional<juce::AudioPlayHead::PositionInfo>();
    // Without a play head an empty position is passed on; the host kind and FL Studio flag choose
    // the tempo correction.
    audioMath->updateFromPlayHead(position, numSamples, {hostInfo->hostKind, hostInfo->isFlStudio});
}

juce::AudioBuffer<float> AudioProcessorBase::mainBusOf(juce::AudioBuffer<float>& buffer) const
{
    // Returns a view over the same channel pointers, limited to the main output bus, so writes go
    // straight to the host buffer; a 4-channel buffer with a stereo main bus gives a 2-channel
    // view.
    const int channels = std::min(buffer.getNumChannels(), channelCount(cachedLayout, false, 0));
    return {buffer.getArrayOfWritePointers(), channels, buffer.getNumSamples()};
}

void AudioProcessorBase::processSlices(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    auto mainBus = mainBusOf(buffer);
    const int numSamples = buffer.getNumSamples();
    // With a limit of 512, a block of 1200 samples runs as slices of 512, 512 and 176.
    for (int offset = 0; offset < numSamples; offset += maxSliceSamples)
        processOneSlice(buffer, mainBus, midi, offset, std::min(maxSliceSamples, numSamples - offset));
}

void AudioProcessorBase::processOneSlice(juce::AudioBuffer<float>& buffer, juce::AudioBuffer<float>& mainBus,
                                         juce::MidiBuffer& midi, int offset, int numSamples)
{
    beginSlice(buffer, midi, offset);
    bypass->captureDry(offset, numSamples, mainBus);
    bypass->preFade(offset, numSamples, mainBus);
    // The first suspended slice marks the bypass as resuming and calls bypassEngaged once. The
    // first slice after suspension calls bypassReleased before normal processing, so the two hooks
    // always come in pairs.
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
    // The transport moves by the slice length, so the next slice starts at its own musical
    // position.
    audioMath->advance(numSamples);
}

bool AudioProcessorBase::shouldSuspend() const
{
    // While bypassed, processing continues until more dry samples than the reported latency have
    // been counted; with a latency of 256 it suspends from a dry count of 257. Negative latency
    // counts as 0.
    return bypass->isBypassed() &&
           bypass->getDryCount() > static_cast<uint64_t>(std::max(0, getLatencySamples()));
}

void AudioProcessorBase::delayByExtraLatency(juce::AudioBuffer<float>& buffer)
{
    if (outputDelay == nullptr)
        return;
    // Only the first two main channels are delayed, by the extraLatency last computed in
    // reportLatency.
    outputDelay->setDelays(extraLatency);
    auto mainBus = mainBusOf(buffer);
    for (int channel = 0; channel < std::min(2, mainBus.getNumChannels()); ++channel)
        outputDelay->processChannel(channel, mainBus.getWritePointer(channel), mainBus.getNumSamples());
}

void AudioProcessorBase::applyRequestedLatency()
{
    // An unchanged request only clears skipLatencyHook. A changed one is reported, and the
    // latencyChanged hook runs unless skipLatencyHook was set; the flag suppresses the hook for
    // this one change only.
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
        // With the output delay, the total is the request plus the samples findExtraLatency picks
        // for the current rate.
        extraLatency = findExtraLatency(latency, audioMath->getSampleRate());
        latency += extraLatency;
    }
    // The host is told only when the total differs from what it already has.
    if (latency != getLatencySamples())
        setLatencySamples(latency);
}

void AudioProcessorBase::reset()
{
    // Clears transport history and play state, smoothed values and delay lines, and sets the
    // bypass to its target, so no state from before the reset reaches the next block.
    audioMath->resetPositionHistory();
    audioMath->stop();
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
    // Events posted before the factory is filled are dropped.
    if (directEventFactory != nullptr)
        directEventFactory->post(ActionEvent(eventId));
}

void AudioProcessorBase::timerCallback()
{
    drainAudioSideWhenIdle();
    if (uiQueue != nullptr)
        uiQueue->process();
}

// While the host streams no audio, the message thread takes over the audio side, never waiting for
// the audio thread and never during offline rendering.
void AudioProcessorBase::drainAudioSideWhenIdle()
{
    if (!blockWatch.isIdle(juce::Time::getMillisecondCounter()) || isNonRealtime())
        return;
    // A try-lock on the lock the wrapper holds around processing, so the message thread gives up
    // rather than waits while a block runs.
    const juce::ScopedTryLock lock(getCallbackLock());
    if (!lock.isLocked())
        return;
    audioQueue->process();
    updateWaves();
}

// Changed waves are rendered once per block, before it is cut into slices.
void AudioProcessorBase::updateWaves()
{
    if (waveProcessor != nullptr)
        waveProcessor->update();
}

// Default hooks do nothing; subclasses override the ones they need.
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
        // A mono main input feeds both sides, since min(1, 0) reads channel 0 again.
        std::copy_n(buffer.getReadPointer(std::min(1, mainChannels - 1), offset), numSamples,
                    ports->input.right);
        ports->input.varying = true;
    }
    else
    {
        // Without a main input the port becomes a constant zero.
        ports->input.setConstant(0.0f, 0.0f);
    }
    readSidechainPort(buffer, offset, numSamples);
}

void AudioProcessorBase::readSidechainPort(const juce::AudioBuffer<float>& buffer, int offset, int numSamples)
{
    // Sidechain channels follow the main input's; with main 2 and sidechain 2 it reads channels 2
    // and 3, but a 3-channel buffer leaves one sidechain channel, which feeds both sides.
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
    // Only the first two channels are written: a mono output gets just the left side, and further
    // channels are left as they are.
    ports->output.expand(numSamples);
    if (channels > 0)
        buffer.copyFrom(0, offset, ports->output.left, numSamples);
    if (channels > 1)
        buffer.copyFrom(1, offset, ports->output.right, numSamples);
}
