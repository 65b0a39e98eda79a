#pragma once

#include "audio/AudioNode.h"
#include "audio/BlockWatch.h"
#include "audio/HostProcessor.h"
#include "audio/PendingRestore.h"
#include "audio/PositionCarrier.h"
#include "services/SystemInformationFacts.h"
#include "shell/EventResponder.h"
#include "shell/Service.h"
#include "state/StateUpdateContext.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <vector>

class AbstractMidiPortsProcessor;
class AbstractValueSmootherProcessor;
class AbstractWaveProcessor;
class AllPortsBase;
class AudioMath;
class BypassProcessor;
class DawParameterHandler;
class EventFactory;
class HostInfo;
class MasterVolume;
class PluginStateBase;
class PluginStateTransmitter;
class ProductFactoryBase;
class ReadyDocument;
class SampleDelay;
class StateListener;
class TaskQueue;

// The host-facing processor of the framework: the block loop (transport, MIDI, slices of at most
// 512 samples, bypass cross-fade, latency), the instance timer, and the operations through which the
// product plugs in.
class AudioProcessorBase : public juce::AudioProcessor,
                           public AudioNode,
                           public EventResponder,
                           public juce::Timer,
                           public Service,
                           public HostProcessor,
                           public SystemInformationFacts::Processor
{
public:
    TOVREL_SERVICE_INTERFACE(AudioProcessorBase)

    static constexpr int maxSliceSamples = 512;

    // Builds the instance: the product factory's buses, then registry domains 0, 1 and 2 with the
    // product's services; the processor owns the factory and with it the registry.
    explicit AudioProcessorBase(std::unique_ptr<ProductFactoryBase> productFactory);
    // A processor over services registered by someone else, who also tears them down.
    AudioProcessorBase(ServiceProvider& serviceProvider, const BusesProperties& buses);
    ~AudioProcessorBase() override;

    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    const juce::String getName() const override;
    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void reset() override;
    void processorLayoutsChanged() override;
    void timerCallback() override;

    double getTailLengthSeconds() const override { return std::numeric_limits<double>::infinity(); }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int index) override;
    void changeProgramName(int index, const juce::String& newName) override;
    bool hasEditor() const override { return true; }
    // Built by the product factory, which fills the UI domain first. Message thread.
    juce::AudioProcessorEditor* createEditor() override;

    // The state chunk is a document of the document service; the message-side document is written and
    // a restored chunk loaded on the message thread, whichever thread the host calls on. A save that cannot
    // reach the message thread soon returns a restore still waiting for it, else writes the message side's
    // ready copy with the host's values.
    void getStateInformation(juce::MemoryBlock& dest) override;
    void setStateInformation(const void* data, int sizeInBytes) override;

    // The display name: the product name without its trailing number, then the major version
    // unless it is 1.
    static juce::String makeName(const juce::String& productName, const juce::String& version);

    // Tells the product factory's teardown hook that the processor goes away, for a wrapper that ends
    // the product's part early; the destructor tells it anyway.
    virtual void forwardTeardown();

    // Latency the product asks for; reported to the host at the next block or prepare.
    void setRequestedLatency(int samples) { requestedLatency = samples; }
    int getLatencyPadding() const { return latencyPadding; }
    int getHostLatency() const override { return getLatencySamples(); }
    const juce::AudioProcessor& getReportedProcessor() const override { return *this; }
    BlockWatch& getBlockWatch() { return blockWatch; }
    // How long a save waits for the audio side before it takes the host values another way; tests
    // shorten it.
    void setCatchUpLimit(uint32_t milliseconds) { catchUpLimitMs = milliseconds; }
    // Writes what a save returns when the message thread cannot be reached. Any thread.
    void writeReadyState(juce::MemoryBlock& destination) const;

protected:
    // Ends the construction: tells the host of program-name changes and starts the instance timer.
    void postInit();
    // Ends the instance while the message thread is held, whichever thread destroys it: stops the timer and
    // every asynchronous callback, tears the message domain down (which runs what is still queued), then
    // releases the product's parts and clears the audio domain. A product calls it first in its destructor,
    // so that nothing queued reaches parts already gone; later calls do nothing.
    void tearDown(std::function<void()> const& releaseProductParts = {});
    ProductFactoryBase* getFactory() const { return factory.get(); }

    virtual void bypassEngaged() {}
    virtual void bypassReleased() {}
    virtual void processMidi(juce::MidiBuffer& midi, int numSamples);
    virtual void beginBlock(juce::AudioBuffer<float>& buffer);
    virtual void beginSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset);
    virtual void processSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                              int numSamples) = 0;
    virtual void processSliceBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                                      int numSamples);
    virtual void endBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    virtual void readInputPorts(const juce::AudioBuffer<float>& buffer, int offset, int numSamples);
    virtual void writeOutputPort(juce::AudioBuffer<float>& buffer, int offset, int numSamples);
    virtual void latencyChanged() {}

    const BusesLayout& getCachedLayout() const { return cachedLayout; }

    AudioMath* audioMath;
    AbstractValueSmootherProcessor* valueSmootherProcessor;

private:
    static constexpr int timerIntervalMs = 50;
    // A host that stops streaming is noticed within two block periods; this bounds the wait for hosts
    // with very long blocks.
    static constexpr uint32_t defaultCatchUpLimitMs = 100;
    // How long a save waits for the message thread before it writes the ready copy.
    static constexpr int messageThreadWaitMs = 100;

    // Fills the domains of productFactoryToBuild's registry, unless it is null, once the host-facing
    // processor stands.
    AudioProcessorBase(ServiceProvider& serviceProvider, const BusesProperties& buses,
                       ProductFactoryBase* productFactoryToBuild);
    static ServiceProvider& buildInstance(ProductFactoryBase& productFactory);
    void tearDownHeld(std::function<void()> const& releaseProductParts);
    juce::AudioBuffer<float> mainBusOf(juce::AudioBuffer<float>& buffer) const;
    void updateTransport(int numSamples);
    // The named bypass parameter, if the product names one, asks for bypass.
    bool bypassedByParameter() const;
    void processSlices(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    void processOneSlice(juce::AudioBuffer<float>& buffer, juce::AudioBuffer<float>& mainBus,
                         juce::MidiBuffer& midi, int offset, int numSamples);
    bool shouldSuspend() const;
    void delayByLatencyPadding(juce::AudioBuffer<float>& buffer);
    void applyRequestedLatency();
    void reportLatency();
    void readSidechainPort(const juce::AudioBuffer<float>& buffer, int offset, int numSamples);
    void post(int eventId);
    void drainAudioSideWhenIdle();
    void tickEditor();
    bool drainAudioSideIfFree();
    void catchUpWithTheAudioSide();
    bool waitForTheAudioSide();
    void updateWaves();
    void programNameChanged(StateUpdateContext context);
    void writeState(juce::MemoryBlock& destination);
    void restoreState(const void* data, int sizeInBytes);
    void applyPendingRestore();
    void announceParameterValues();
    PluginStateBase* getMessageDocument() const;

    HostInfo* hostInfo;
    BypassProcessor* bypass;
    AllPortsBase* ports;
    TaskQueue* audioQueue;
    TaskQueue* uiQueue;
    EventFactory* directEventFactory = nullptr;
    AbstractMidiPortsProcessor* midiPorts;
    DawParameterHandler* parameterHandler;
    PluginStateTransmitter* transmitter;
    std::unique_ptr<MasterVolume> masterVolume;
    std::vector<std::unique_ptr<StateListener>> postInitListeners;
    // The message-side document as a save may write it from any thread.
    std::unique_ptr<ReadyDocument> readyDocument;
    PendingRestore pendingRestore;
    std::unique_ptr<ProductFactoryBase> factory;

    JUCE_DECLARE_WEAK_REFERENCEABLE(AudioProcessorBase)
    AbstractWaveProcessor* waveProcessor = nullptr;
    std::unique_ptr<SampleDelay> outputDelay;
    bool ownBypass = false;
    BlockWatch blockWatch;
    uint32_t catchUpLimitMs = defaultCatchUpLimitMs;
    PositionCarrier positionCarrier;
    int requestedLatency = 0;
    int appliedRequest = 0;
    bool suspended = false;
    bool firstBlockPending = true;
    bool skipLatencyHook = true;
    BusesLayout cachedLayout;
    int latencyPadding = 0;
    bool tornDown = false;
};
