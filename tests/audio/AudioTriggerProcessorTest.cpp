/*
 * Builds the audio-domain services an AudioTriggerProcessor needs and runs it inside a
 * TriggeredProcessor, which calls the trigger on each slice and records note-ons at their position
 * in the whole run. Blocks of 1024 samples feed both channels alike, and the MIDI each block
 * returns is collected with whole-run positions. The checks cover detection per algorithm,
 * velocity and threshold, the sidechain, idling, MIDI output, latency, allocation-free processing,
 * turning the trigger off, and feeding the editor graphs.
 */
#include "audio/AudioTriggerProcessor.h"

#include "AudioMathInstance.h"
#include "ProcessorFixture.h"
#include "TriggerSignals.h"
#include "document/AudioTriggerState.h"
#include "document/InputMonitoringStateModel.h"
#include "services/Preferences.h"
#include "shell/EventFactory.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace audio_trigger_processor_test
{
namespace
{
// A product processor that runs the trigger on every slice, as the product does in its audio speed
// types, and records each note-on with its sample position in the whole run.
class TriggeredProcessor : public RecordingProcessor
{
public:
    // A note-on's whole-run sample and its event data.
    struct Note
    {
        int64_t sample;
        NoteEvent::Data data;
    };

    TriggeredProcessor(ServiceProvider& serviceProvider, AbstractAudioTriggerProcessor& audioTrigger)
        : RecordingProcessor(serviceProvider, ProcessorFixture::stereoBuses()), trigger(audioTrigger)
    {
        recording = false;
        // Reserved ahead, so that noteOn's push_back does not allocate while the allocation test
        // counts.
        notes.reserve(1000);
    }

    std::vector<Note> notes;
    int64_t blockStart = 0;

protected:
    void processSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                      int numSamples) override
    {
        // Input ports are filled before the trigger runs. Position marks the slice start, so a
        // note-on raised by trigger.process is stamped there.
        readInputPorts(buffer, offset, numSamples);
        position = offset;
        trigger.process(midi, offset, numSamples);
        RecordingProcessor::processSlice(buffer, midi, offset, numSamples);
    }

    void renderSegment(juce::AudioBuffer<float>&, juce::MidiBuffer&, int offset, int numSamples) override
    {
        // A note-on raised after rendering is stamped at the segment's end.
        position = offset + numSamples;
    }

    void noteOn(const NoteEvent::Data& data) override { notes.push_back({blockStart + position, data}); }

private:
    AbstractAudioTriggerProcessor& trigger;
    int position = 0;
};

class AudioTriggerProcessorTest : public ::testing::Test
{
protected:
    AudioTriggerProcessorTest()
    {
        provider.addService(ServiceDomain::shared, std::make_unique<Preferences>(&provider, "test"));
        AudioMathInstance::addTransport(provider);
        provider.addService(ServiceDomain::shared, std::make_unique<HostInfo>());
        // The block loop's audio queue and the dispatcher of its events.
        auto dispatcher = std::make_unique<EventDispatcher>();
        auto direct = std::make_unique<EventFactory>(*dispatcher);
        provider.addService<AbstractEventDispatcher>(ServiceDomain::audio, std::move(dispatcher));
        // The raw pointer is registered under a name before ownership moves into the immediate
        // queue through addOwnedSource.
        provider.registerExternalService(ServiceDomain::audio, "DirectEventFactory", direct.get());
        auto immediateQueue = std::make_unique<ImmediateTaskQueue>(2);
        immediateQueue->addOwnedSource(std::move(direct));
        provider.addService(ServiceDomain::audio, std::move(immediateQueue));
        provider.addService(ServiceDomain::audio, std::make_unique<TaskQueue>(64));
        provider.addService<AbstractValueSmootherProcessor>(
            ServiceDomain::audio, std::make_unique<ValueSmootherProcessor>(provider));
        provider.addService(ServiceDomain::audio, std::make_unique<BypassProcessor>(provider));
        provider.addService(ServiceDomain::audio, std::make_unique<AllPortsBase>());
        // The trigger is built after every service it may look up. The recording processor is
        // built last, around it.
        auto created = std::make_unique<AudioTriggerProcessor>(
            provider, AudioTriggerProcessor::Connections{triggerState, inputMonitoring, editorOpen});
        trigger = created.get();
        provider.addService<AbstractAudioTriggerProcessor>(ServiceDomain::audio, std::move(created));
        processor = std::make_unique<TriggeredProcessor>(provider, *trigger);
        // The rate is prepared before the trigger is made active.
        prepare(48000.0);
        AudioTriggerSettings settings;
        settings.active = true;
        trigger->setSettings(settings);
        // Room is reserved up front for the MIDI the processor writes into this buffer.
        midi.ensureSize(8192);
    }

    void prepare(double sampleRate)
    {
        processor->setRateAndBufferSizeDetails(sampleRate, 512);
        processor->prepareToPlay(sampleRate, 512);
    }

    // Changes one field while keeping the trigger's other current settings.
    void setSettings(const std::function<void(AudioTriggerSettings&)>& change)
    {
        auto settings = trigger->getSettings();
        change(settings);
        trigger->setSettings(settings);
    }

    // Runs the signal through the processor in blocks of 1,024 samples, both channels alike, keeping the
    // MIDI the trigger sends with positions in the whole run.
    void run(const std::vector<float>& signal)
    {
        juce::AudioBuffer<float> buffer(2, 1024);
        for (size_t start = 0; start < signal.size(); start += 1024)
        {
            const int n = static_cast<int>(std::min<size_t>(1024, signal.size() - start));
            // The buffer shrinks for a short last block without reallocating, since
            // avoidReallocating is true.
            buffer.setSize(2, n, false, false, true);
            for (int channel = 0; channel < 2; ++channel)
                buffer.copyFrom(channel, 0, signal.data() + start, n);
            midi.clear();
            processor->processBlock(buffer, midi);
            for (const auto metadata : midi)
                sentMidi.push_back({processor->blockStart + metadata.samplePosition, metadata.getMessage()});
            // The start advances only after the block, so stamps made during the block use its
            // start.
            processor->blockStart += n;
        }
    }

    // Note-on sample minus the trigger's latency: where the trigger placed the transient.
    std::vector<int64_t> detectedOnsets() const
    {
        std::vector<int64_t> onsets;
        for (const auto& note : processor->notes)
            onsets.push_back(note.sample - static_cast<int64_t>(trigger->getLatencySamples()));
        return onsets;
    }

    struct SentMessage
    {
        int64_t sample;
        juce::MidiMessage message;
    };

    AudioTriggerState triggerState;
    InputMonitoringStateModel inputMonitoring;
    BoolState editorOpen{false};
    ServiceProvider provider;
    AudioTriggerProcessor* trigger = nullptr;
    std::unique_ptr<TriggeredProcessor> processor;
    juce::MidiBuffer midi;
    std::vector<SentMessage> sentMidi;
};

// The algorithm and the number of onsets it may find in the tails of the transients.
class AudioTriggerAlgorithmTest
    : public AudioTriggerProcessorTest,
      public ::testing::WithParamInterface<std::tuple<AudioTriggerProcessorAlgorithm, size_t>>
{
};

// A square burst: its peak amplitude is exact, so the velocity is too.
std::vector<float> burst(int length, int at, float amplitude)
{
    std::vector<float> signal(static_cast<size_t>(length), 0.0f);
    // 1440 samples are 30 ms at 48 kHz. The sign flips every 24 samples, giving a 1 kHz square
    // wave whose peak is exactly `amplitude`.
    for (int i = at; i < at + 1440 && i < length; ++i)
        signal[static_cast<size_t>(i)] = (i - at) / 24 % 2 == 0 ? amplitude : -amplitude;
    return signal;
}
std::string
algorithmName(const ::testing::TestParamInfo<std::tuple<AudioTriggerProcessorAlgorithm, size_t>>& info)
{
    switch (std::get<0>(info.param))
    {
    case AudioTriggerProcessorAlgorithm::SplitBand:
        return "SplitBand";
    case AudioTriggerProcessorAlgorithm::ThreeBand:
        return "ThreeBand";
    case AudioTriggerProcessorAlgorithm::EightBand:
        return "EightBand";
    }
    return "Unknown";
}
} // namespace

TEST_P(AudioTriggerAlgorithmTest, FindsKicksAndHatsOverABassAndNothingOnTheSteadyBass)
{
    const auto [algorithm, allowedExtras] = GetParam();
    // The init-capture copies the binding, since a lambda cannot capture a structured binding
    // directly in C++17.
    setSettings([algorithm = algorithm](auto& s) { s.algorithm = algorithm; });
    TriggerSignals signal(48000.0, 48000 * 3);
    signal.addTone(0, 55.0, 0.3f);
    signal.addTone(0, 110.0, 0.1f);
    // Transients start at 1 s and come every 0.25 s, alternating kick, hat.
    const std::vector<int> transients{48000, 60000, 72000, 84000, 96000, 108000};
    for (size_t i = 0; i < transients.size(); ++i)
    {
        if (i % 2 == 0)
            signal.addKick(transients[i], 0.8f);
        else
            signal.addHat(transients[i], 0.6f);
    }
    run(signal.samples);

    const auto onsets = detectedOnsets();
    for (auto onset : onsets)
        EXPECT_TRUE(onset < 4800 || onset >= transients[0]) << onset << ": on the steady bass";
    size_t extras = 0;
    for (size_t i = 0; i < transients.size(); ++i)
    {
        const int64_t at = transients[i];
        const auto nextAt =
            i + 1 < transients.size() ? transients[i + 1] : static_cast<int64_t>(signal.samples.size());
        const auto count = std::count_if(onsets.begin(), onsets.end(),
                                         [&](auto onset) { return onset >= at - 48 && onset <= at + 240; });
        EXPECT_EQ(count, 1) << "one onset between 1 ms before and 5 ms after " << at;
        // Extras are onsets after a transient's 5 ms window and before the next transient. For the
        // last transient they run to the end of the signal.
        extras += static_cast<size_t>(std::count_if(
            onsets.begin(), onsets.end(), [&](auto onset) { return onset > at + 240 && onset < nextAt; }));
    }
    EXPECT_LE(extras, allowedExtras) << ::testing::PrintToString(onsets);
    for (const auto& note : processor->notes)
    {
        // Every note must be note 60 from the audio trigger with value 0.5, whatever the
        // algorithm.
        EXPECT_EQ(note.data.note, 60);
        EXPECT_EQ(note.data.source, NoteEvent::audioTrigger);
        EXPECT_FLOAT_EQ(note.data.value, 0.5f);
    }
}

// The one-pole split lets a kick sweeping down through the bass's frequency beat with the bass, a
// rise of the low band it reports once.
INSTANTIATE_TEST_SUITE_P(Algorithms, AudioTriggerAlgorithmTest,
                         ::testing::Values(std::tuple{AudioTriggerProcessorAlgorithm::SplitBand, 1u},
                                           std::tuple{AudioTriggerProcessorAlgorithm::ThreeBand, 0u},
                                           std::tuple{AudioTriggerProcessorAlgorithm::EightBand, 0u}),
                         algorithmName);

TEST_F(AudioTriggerProcessorTest, VelocityFollowsTheLoudestSampleAndTheThresholdIsExclusive)
{
    struct Case
    {
        float amplitude;
        float threshold;
        int velocity; // 0: no event
    };
    // 1.0 gives velocity 127 and 0.25 gives 63. An amplitude equal to the threshold (0.25) gives
    // no note, and so does 0.05 below 0.0883883.
    for (const auto& c : {Case{1.0f, 0.0883883f, 127}, Case{0.25f, 0.0883883f, 63}, Case{0.25f, 0.25f, 0},
                          Case{0.05f, 0.0883883f, 0}})
    {
        processor->notes.clear();
        // Notes and detection state are cleared so each case counts only its own burst.
        trigger->reset();
        setSettings([&](auto& s) { s.threshold = c.threshold; });
        run(burst(9600, 2000, c.amplitude));
        if (c.velocity == 0)
        {
            EXPECT_TRUE(processor->notes.empty()) << c.amplitude;
            continue;
        }
        ASSERT_EQ(processor->notes.size(), 1u) << c.amplitude;
        EXPECT_EQ(processor->notes[0].data.velocity, c.velocity);
    }
}

TEST_F(AudioTriggerProcessorTest, ListensToTheSidechainWhenAsked)
{
    // These buses have no sidechain: its port is constant silence.
    setSettings([](auto& s) { s.useSidechain = true; });
    run(burst(9600, 1000, 0.5f));
    EXPECT_TRUE(processor->notes.empty());
    setSettings([](auto& s) { s.useSidechain = false; });
    run(burst(9600, 1000, 0.5f));
    EXPECT_EQ(processor->notes.size(), 1u);
}

TEST_F(AudioTriggerProcessorTest, IdlesAfterTwoSecondsOfSilenceAndWakesOnSignal)
{
    EXPECT_TRUE(trigger->isIdle()) << "a new trigger idles";
    run(burst(1440, 0, 0.5f));
    EXPECT_FALSE(trigger->isIdle());
    // 96000 samples are exactly two seconds at 48 kHz. One more block of 1024 is needed before the
    // trigger idles.
    run(std::vector<float>(96000, 0.0f));
    EXPECT_FALSE(trigger->isIdle()) << "exactly two seconds is not enough";
    run(std::vector<float>(1024, 0.0f));
    EXPECT_TRUE(trigger->isIdle());

    processor->notes.clear();
    run(burst(9600, 1000, 0.5f));
    EXPECT_FALSE(trigger->isIdle());
    EXPECT_EQ(processor->notes.size(), 1u) << "detection runs again from cleared state";
}

TEST_F(AudioTriggerProcessorTest, SendsAMidiNotePerOnsetAlsoAfterTurningOff)
{
    setSettings([](auto& s) { s.midiOutNote = 61; });
    run(burst(9600, 1000, 0.5f));
    ASSERT_EQ(processor->notes.size(), 1u);
    const int64_t eventSample = processor->notes[0].sample;

    setSettings([](auto& s) { s.active = false; });
    run(std::vector<float>(9600, 0.0f));

    ASSERT_EQ(sentMidi.size(), 2u);
    EXPECT_TRUE(sentMidi[0].message.isNoteOn());
    EXPECT_EQ(sentMidi[0].message.getNoteNumber(), 60);
    // The note-on is sent one sample after the recorded note-on's stamp. The note-off follows 4800
    // samples later, after the trigger was turned off.
    EXPECT_EQ(sentMidi[0].sample, eventSample + 1);
    EXPECT_TRUE(sentMidi[1].message.isNoteOff());
    EXPECT_EQ(sentMidi[1].sample, eventSample + 1 + 4800) << "lasts a tenth of a second";
}

TEST_F(AudioTriggerProcessorTest, LatencyIsTheDetectionWindow)
{
    // The latency equals the 10 ms window: 480 samples at 48 kHz and 441 at 44.1 kHz.
    EXPECT_EQ(trigger->getLatencySamples(), 480u);
    prepare(44100.0);
    EXPECT_EQ(trigger->getLatencySamples(), 441u);
    EXPECT_EQ(trigger->getLookAheadSamples(), 0u);
}

TEST_F(AudioTriggerProcessorTest, ProcessingAllocatesNothing)
{
    setSettings(
        [](auto& s)
        {
            s.midiOutNote = 37;
            s.hpCutoff = 0.2f;
            s.lpCutoff = 0.8f;
            s.algorithm = AudioTriggerProcessorAlgorithm::EightBand;
        });
    TriggerSignals signal(48000.0, 48000);
    signal.addTone(0, 55.0, 0.3f);
    for (int at = 0; at < 48000; at += 6000)
        signal.addKick(at, 0.8f);
    // The first 2048 samples run outside the counter, through run. The counted loop then uses a
    // fixed 1024-sample buffer and records no MIDI.
    run(std::vector<float>(signal.samples.begin(), signal.samples.begin() + 2048));
    sentMidi.reserve(1000);

    juce::AudioBuffer<float> buffer(2, 1024);
    // Only this thread's allocations are counted.
    AllocationCounter counter;
    for (size_t start = 2048; start + 1024 <= signal.samples.size(); start += 1024)
    {
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom(channel, 0, signal.samples.data() + start, 1024);
        midi.clear();
        processor->processBlock(buffer, midi);
    }
    EXPECT_EQ(counter.count(), 0);
    // The kicks come every 6000 samples, so the counted part must have raised notes for them too.
    EXPECT_GT(processor->notes.size(), 3u);
}

TEST_F(AudioTriggerProcessorTest, TurningActiveOffClearsTheDetectionAtTheNextSlice)
{
    auto& active = triggerState.active;
    run(burst(1440, 0, 0.5f));
    ASSERT_FALSE(trigger->isIdle());
    active.getModifier().setValue(true, StateUpdateContext{});
    // A zero-sample process call lets the trigger take up the state change at its next slice.
    trigger->process(midi, 0, 0);
    EXPECT_FALSE(trigger->isIdle()) << "turning on clears nothing";

    active.getModifier().setValue(false, StateUpdateContext{});
    EXPECT_FALSE(trigger->isIdle()) << "not while a slice may run";
    trigger->process(midi, 0, 0);
    EXPECT_TRUE(trigger->isIdle());
}

TEST_F(AudioTriggerProcessorTest, FeedsBothGraphsOnlyWhileAnEditorIsOpen)
{
    using Element = AudioTriggerGraphData::Element;
    // Both graphs are read from the trigger's ring buffers of 1024 points.
    auto& coarse = trigger->getCoarseGraph();
    auto& fine = trigger->getFineGraph();
    EXPECT_EQ(coarse.getCapacity(), 1024);
    EXPECT_EQ(fine.getCapacity(), 1024);
    run(burst(9600, 1000, 0.5f));
    EXPECT_EQ(coarse.getNumReady() + fine.getNumReady(), 0) << "no editor";

    editorOpen.getModifier().setValue(true, StateUpdateContext{});
    run(burst(9600, 1000, 0.5f));
    // The coarse graph gets one point per 220 samples and the fine graph one per 44: 9600 / 220 =
    // 43 and 9600 / 44 = 218.
    EXPECT_EQ(coarse.getNumReady(), 9600 / 220);
    EXPECT_EQ(fine.getNumReady(), 9600 / 44);
    std::vector<Element> points(1024);
    const int read = fine.read(points.data(), 1024);
    ASSERT_EQ(read, 9600 / 44);
    const auto loudest = std::max_element(points.begin(), points.begin() + read,
                                          [](auto& a, auto& b) { return a.input < b.input; });
    // The loudest input point equals the burst's amplitude of 0.5.
    EXPECT_FLOAT_EQ(loudest->input, 0.5f);
    EXPECT_TRUE(std::any_of(points.begin(), points.begin() + read, [](auto& p) { return p.onset > 0.0f; }))
        << "the accepted onset";
    EXPECT_TRUE(
        std::any_of(points.begin(), points.begin() + read, [](auto& p) { return p.detection > 0.0f; }));

    editorOpen.getModifier().setValue(false, StateUpdateContext{});
    run(burst(9600, 1000, 0.5f));
    // The fine graph was emptied by the read above, so with the editor closed no new points may
    // arrive.
    EXPECT_EQ(fine.getNumReady(), 0);
}
} // namespace audio_trigger_processor_test
