#pragma once

#include "audio/AllPortsBase.h"
#include "audio/AudioMath.h"
#include "audio/BypassProcessor.h"
#include "audio/ValueSmootherProcessor.h"
#include "instance/NoteReactiveProcessor.h"
#include "shell/EventDispatcher.h"
#include "shell/HostInfo.h"
#include "shell/ImmediateTaskQueue.h"
#include "shell/ServiceProvider.h"

#include <functional>
#include <string>
#include <vector>

// A product processor that records what the block loop asks of it. Its "processing" is `render`,
// which by default replaces the segment by silence so that dry and processed signal differ.
class RecordingProcessor : public NoteReactiveProcessor
{
public:
    struct Segment
    {
        int offset;
        int numSamples;
        double ppq;
    };

    using BusesProperties = juce::AudioProcessor::BusesProperties;

    RecordingProcessor(ServiceProvider& serviceProvider, const BusesProperties& buses);

    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}

    using AudioProcessorBase::readInputPorts;
    using AudioProcessorBase::writeOutputPort;

    std::function<void(juce::AudioBuffer<float>&, int, int)> render;
    // Called with every dispatched note-on, when set.
    std::function<void(const NoteEvent::Data&)> onNoteOn;
    // The logs allocate; tests of the audio thread's allocations switch them off.
    bool recording = true;
    std::vector<Segment> segments;
    std::vector<std::string> log;
    int bypassEngagedCount = 0;
    int bypassReleasedCount = 0;
    int latencyChangedCount = 0;

protected:
    void renderSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                       int numSamples) override;
    void noteOn(const NoteEvent::Data& data) override;
    void noteOff(const NoteEvent::Data& data) override;
    void allNotesOff() override;
    void bypassEngaged() override { ++bypassEngagedCount; }
    void bypassReleased() override { ++bypassReleasedCount; }
    void latencyChanged() override { ++latencyChangedCount; }
};

// An instance's audio services as the block loop finds them, with a recording processor on top.
class ProcessorFixture
{
public:
    static RecordingProcessor::BusesProperties stereoBuses();
    static RecordingProcessor::BusesProperties monoWithStereoSidechain();

    explicit ProcessorFixture(const RecordingProcessor::BusesProperties& buses = stereoBuses());

    void prepare(double sampleRate = 44100.0, int blockSize = 512);
    // Runs one block; the buffer holds every bus's channels.
    void run(juce::AudioBuffer<float>& buffer, bool bypassed = false);
    void run(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, bool bypassed = false);

    ServiceProvider provider;
    AudioMath* audioMath;
    BypassProcessor* bypass;
    AllPortsBase* ports;
    AbstractValueSmootherProcessor* smoothers;
    EventDispatcher* dispatcher;
    TaskQueue* audioQueue;
    std::unique_ptr<RecordingProcessor> processor;
};
