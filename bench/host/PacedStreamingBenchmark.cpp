// Ten seconds of the built VST3 in JUCE's hosting, streamed by an audio thread paced at 48 kHz in blocks of
// 256 samples, while the message thread switches the used wave, sets the mix and saves the state every
// 20 ms, and loads a saved state every second. MIDI notes arrive every 64 blocks. The counters are the worst
// and the 99.9th-percentile block time and the blocks that overran their 5.33 ms period.
#include "../StereoNoise.h"
#include "HostPlayHead.h"
#include "PluginHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace juce
{
// Declared here so that the editing loop can drain the message queue by hand while it waits; when
// the call returns false, the loop sleeps for 1 ms instead.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
}

namespace
{
using Clock = std::chrono::steady_clock;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;
constexpr int seconds = 10;
// 256 / 48000 s, about 5.333 ms: the step between the audio thread's deadlines and the bound above
// which a block counts as an overrun.
constexpr auto period = std::chrono::duration<double>(blockSize / sampleRate);

// Returns the first parameter whose name, cut to 64 characters, matches; null if none does, and
// the callers then skip that edit.
juce::AudioProcessorParameter* findParameter(juce::AudioPluginInstance& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName(64) == name)
            return parameter;
    return nullptr;
}

// The host's audio thread: one block per period, each timed.
class PacedAudioThread
{
public:
    // The thread is started in the body, after every member exists. `block` has at least two
    // channels because `fill` copies two. Reserving `blockTimes` and the MIDI buffer up front
    // keeps the audio thread from allocating while it is timed.
    PacedAudioThread(juce::AudioPluginInstance& pluginToStream, int numBlocks)
        : plugin(pluginToStream), source(stereoNoise(static_cast<int>(sampleRate))),
          block(juce::jmax(2, plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels()),
                blockSize),
          playHead(sampleRate, 120.0, true)
    {
        blockTimes.reserve(static_cast<size_t>(numBlocks));
        midi.ensureSize(256);
        plugin.setPlayHead(&playHead);
        thread = std::thread([this, numBlocks] { run(numBlocks); });
    }

    // Joining first means the audio thread has finished before the play head it points at is
    // detached and before the members it uses are destroyed.
    ~PacedAudioThread()
    {
        join();
        plugin.setPlayHead(nullptr);
    }

    void join()
    {
        if (thread.joinable())
            thread.join();
    }

    bool isDone() const { return done; }

    // Written only by the audio thread; the message thread reads it only after `join`.
    std::vector<double> blockTimes; // milliseconds

private:
    void run(int numBlocks)
    {
        // Deadlines are absolute, so a late block does not push later ones back: if block b
        // overruns, the sleep returns at once and the following blocks catch up. Block b's
        // deadline is start + (b + 1) × 5.333 ms.
        auto deadline = Clock::now();
        for (int b = 0; b < numBlocks; ++b)
        {
            fill(b);
            const auto start = Clock::now();
            plugin.processBlock(block, midi);
            blockTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            playHead.advance(blockSize);
            deadline += std::chrono::duration_cast<Clock::duration>(period);
            std::this_thread::sleep_until(deadline);
        }
        done = true;
    }

    void fill(int b)
    {
        // The source holds 48000 samples, so offsets wrap modulo 47744 and a copy never runs past
        // its end. Block 186 reads from 47616; block 187 reads from 47872 % 47744 = 128.
        const int offset = (b * blockSize) % (source.getNumSamples() - blockSize);
        block.clear();
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom(channel, 0, source, channel, offset, blockSize);
        midi.clear();
        // A note-on at block 0 of every 64 and its note-off 32 blocks later, both at sample 31 of
        // the block.
        if (b % 64 == 0)
            midi.addEvent(juce::MidiMessage::noteOn(1, 60, 1.0f), 31);
        if (b % 64 == 32)
            midi.addEvent(juce::MidiMessage::noteOff(1, 60), 31);
    }

    juce::AudioPluginInstance& plugin;
    juce::AudioBuffer<float> source;
    juce::AudioBuffer<float> block;
    juce::MidiBuffer midi;
    HostPlayHead playHead;
    std::atomic<bool> done{false};
    std::thread thread;
};

// The message thread's side: every 20 ms a wave switch, a mix value and a save; every second a load.
void editWhileStreaming(juce::AudioPluginInstance& plugin, PacedAudioThread const& audio)
{
    auto* usedWave = findParameter(plugin, "Used Wave");
    auto* mix = findParameter(plugin, "Mix");
    juce::MemoryBlock loaded;
    // This state, taken before any edit, is what gets reloaded every 50th step.
    plugin.getStateInformation(loaded);
    for (int step = 0; !audio.isDone(); ++step)
    {
        if (usedWave != nullptr)
            usedWave->setValueNotifyingHost(static_cast<float>(step % 16) / 15.0f);
        if (mix != nullptr)
            mix->setValueNotifyingHost(static_cast<float>(step % 5) / 4.0f);
        juce::MemoryBlock saved;
        plugin.getStateInformation(saved);
        // Steps are about 20 ms apart, so the 50th step falls roughly once a second.
        if (step % 50 == 49)
            plugin.setStateInformation(loaded.getData(), static_cast<int>(loaded.getSize()));
        // The message thread dispatches pending messages while it waits out the 20 ms, so
        // callbacks posted by the edits run here, concurrently with the audio thread.
        const auto next = Clock::now() + std::chrono::milliseconds(20);
        while (Clock::now() < next)
            if (!juce::dispatchNextMessageOnSystemQueue(true))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Takes the value at index floor(share × (n − 1)) of a sorted copy. For 1875 blocks, 0.999 × 1874
// = 1872.1 gives index 1872, the third-largest time; a share of 1.0 gives the worst. An empty list
// gives 0.
double percentile(std::vector<double> times, double share)
{
    if (times.empty())
        return 0.0;
    std::sort(times.begin(), times.end());
    const auto index = static_cast<size_t>(share * static_cast<double>(times.size() - 1));
    return times[index];
}

void pacedStreamingWhileTheHostEdits(benchmark::State& state)
{
    PluginHost host;
    juce::String error;
    auto plugin = host.loadVst3(juce::File(TOVREL_VST3_BUNDLE), sampleRate, blockSize, error);
    if (plugin == nullptr)
    {
        state.SkipWithError("the built plugin did not load");
        return;
    }
    plugin->prepareToPlay(sampleRate, blockSize);
    // 10 × 48000 / 256 = 1875 blocks.
    const auto numBlocks = static_cast<int>(seconds * sampleRate / blockSize);
    std::vector<double> times;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        // Constructing the object starts the audio thread, so the edits below run concurrently
        // with streaming until the thread reports that it is done.
        PacedAudioThread audio(*plugin, numBlocks);
        editWhileStreaming(*plugin, audio);
        audio.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Copied only after `join`, when the audio thread no longer writes to it.
        times = audio.blockTimes;
    }
    const auto periodMs = std::chrono::duration<double, std::milli>(period).count();
    state.counters["worst_ms"] = percentile(times, 1.0);
    state.counters["p999_ms"] = percentile(times, 0.999);
    state.counters["overruns"] = static_cast<double>(
        std::count_if(times.begin(), times.end(), [=](double t) { return t > periodMs; }));
    plugin->releaseResources();
}
} // namespace

BENCHMARK(pacedStreamingWhileTheHostEdits)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
