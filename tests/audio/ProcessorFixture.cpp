/*
 * Builds a test harness: a ServiceProvider filled with an instance's audio services and a
 * RecordingProcessor that records what the block loop asks of it. The fixture's constructor adds
 * each service, keeps raw pointers to the ones tests use, and creates the processor last; the
 * processor registers itself in the audio domain. While recording is set, the processor stores
 * each segment's offset, length and ppq and logs note events, then always hands the segment to
 * render. prepare passes rate and block size to the processor, and run feeds it one block, normal
 * or bypassed.
 */
#include "ProcessorFixture.h"

#include "AudioMathInstance.h"
#include "services/Preferences.h"

#include "shell/EventFactory.h"

RecordingProcessor::RecordingProcessor(ServiceProvider& serviceProvider, const BusesProperties& buses)
    : NoteReactiveProcessor(serviceProvider, buses)
{
    // The default render clears only the segment's range on each channel, leaving the rest of the
    // buffer alone.
    render = [](juce::AudioBuffer<float>& buffer, int offset, int numSamples)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            buffer.clear(channel, offset, numSamples);
    };
    // Registered by pointer; the fixture keeps ownership through its unique_ptr.
    serviceProvider.registerExternalService(ServiceDomain::audio, AudioProcessorBase::interfaceName(), this);
}

void RecordingProcessor::renderSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&, int offset,
                                       int numSamples)
{
    if (recording)
    {
        // The ppq is read from AudioMath as the segment is rendered.
        segments.push_back({offset, numSamples, audioMath->getPpqPosition()});
        log.push_back("segment " + std::to_string(offset) + " " + std::to_string(numSamples));
    }
    // Rendering runs whether or not recording is on.
    render(buffer, offset, numSamples);
}

void RecordingProcessor::noteOn(const NoteEvent::Data& data)
{
    // The callback runs even with recording off, which only silences the log.
    if (onNoteOn)
        onNoteOn(data);
    if (recording)
        log.push_back("on " + std::to_string(data.note) + " " + std::to_string(data.velocity));
}

void RecordingProcessor::noteOff(const NoteEvent::Data& data)
{
    if (recording)
        log.push_back("off " + std::to_string(data.note));
}

void RecordingProcessor::allNotesOff()
{
    if (recording)
        log.push_back("all off");
}

RecordingProcessor::BusesProperties ProcessorFixture::stereoBuses()
{
    return RecordingProcessor::BusesProperties()
        .withInput("Input", juce::AudioChannelSet::stereo())
        .withOutput("Output", juce::AudioChannelSet::stereo());
}

RecordingProcessor::BusesProperties ProcessorFixture::monoWithStereoSidechain()
{
    return RecordingProcessor::BusesProperties()
        .withInput("Input", juce::AudioChannelSet::mono())
        .withOutput("Output", juce::AudioChannelSet::mono())
        .withInput("Sidechain", juce::AudioChannelSet::stereo());
}

ProcessorFixture::ProcessorFixture(const RecordingProcessor::BusesProperties& buses)
{
    provider.addService(ServiceDomain::shared, std::make_unique<Preferences>(&provider, "test"));
    AudioMathInstance::addTransport(provider);
    provider.addService(ServiceDomain::shared, std::make_unique<HostInfo>());
    auto audioDispatcher = std::make_unique<EventDispatcher>();
    // The pointer is taken before ownership moves into the provider; moving the unique_ptr does
    // not move the dispatcher.
    dispatcher = audioDispatcher.get();
    provider.addService<AbstractEventDispatcher>(ServiceDomain::audio, std::move(audioDispatcher));
    auto direct = std::make_unique<EventFactory>(*dispatcher);
    // Registered by name while still owned here; ownership then passes to the immediate queue, and
    // the registered pointer keeps pointing at the same object.
    provider.registerExternalService(ServiceDomain::audio, "DirectEventFactory", direct.get());
    auto immediateQueue = std::make_unique<ImmediateTaskQueue>(2);
    immediateQueue->addOwnedSource(std::move(direct));
    provider.addService(ServiceDomain::audio, std::move(immediateQueue));
    provider.addService(ServiceDomain::audio, std::make_unique<TaskQueue>(64));
    audioQueue = &provider.getService<TaskQueue>(ServiceDomain::audio);
    provider.addService<AbstractValueSmootherProcessor>(ServiceDomain::audio,
                                                        std::make_unique<ValueSmootherProcessor>(provider));
    provider.addService(ServiceDomain::audio, std::make_unique<BypassProcessor>(provider));
    provider.addService(ServiceDomain::audio, std::make_unique<AllPortsBase>());
    // No service shown here besides addTransport supplies AudioMath, and it is fetched from the
    // shared domain.
    audioMath = &provider.getService<AudioMath>(ServiceDomain::shared);
    bypass = &provider.getService<BypassProcessor>(ServiceDomain::audio);
    ports = &provider.getService<AllPortsBase>(ServiceDomain::audio);
    smoothers = &provider.getService<AbstractValueSmootherProcessor>(ServiceDomain::audio);
    // Built last, so every service above is already in the provider when its constructor runs.
    processor = std::make_unique<RecordingProcessor>(provider, buses);
}

void ProcessorFixture::prepare(double sampleRate, int blockSize)
{
    processor->setRateAndBufferSizeDetails(sampleRate, blockSize);
    processor->prepareToPlay(sampleRate, blockSize);
}

void ProcessorFixture::run(juce::AudioBuffer<float>& buffer, bool bypassed)
{
    // The overload without MIDI passes an empty buffer.
    juce::MidiBuffer midi;
    run(buffer, midi, bypassed);
}

void ProcessorFixture::run(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, bool bypassed)
{
    if (bypassed)
        processor->processBlockBypassed(buffer, midi);
    else
        processor->processBlock(buffer, midi);
}
