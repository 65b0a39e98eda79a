// The product's rendered sound, case by case, against renders captured from an earlier build: every
// default wave in every speed type, with and without trigger smoothing, band on and off, mix 1 and 0.5,
// on a fixed signal with a sidechain, MIDI notes and transport jumps. Work on the audio path must not
// change what comes out. Each case keeps a spread of its stereo frames and the sum of its magnitudes.
//
// To capture the references again (only when the sound is meant to change), run this suite with
// TOVREL_CAPTURE_RENDER_REFERENCE=1.
#include "ProductInstance.h"
#include "audio/AbstractWaveProcessor.h"
#include "audio/Wave.h"
#include "instance/SharedObjects.h"
#include "state/WaveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
using SpeedType = OscControllerBeatRetriggeredSpeedType;

constexpr double sampleRate = 48000.0;
constexpr int maxBlockSize = 512;
// One second of audio at the sample rate.
constexpr int length = 48000;
constexpr int keptFrames = 32;
// Per kept sample; the sums are held to this times length, 48000 * 1e-6 = 0.048.
constexpr float tolerance = 1e-6f;
// Host blocks of uneven sizes, in turn.
constexpr int blockSizes[]{512, 300, 512, 77, 451};

// A host transport at 120 bpm in 4/4 that jumps when asked.
class JumpingPlayHead : public juce::AudioPlayHead
{
public:
    // Reports only a musical position, with no time in samples.
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm(120.0);
        info.setTimeSignature(TimeSignature{4, 4});
        info.setPpqPosition(ppq);
        info.setPpqPositionOfLastBarStart(std::floor(ppq / 4.0) * 4.0);
        info.setIsPlaying(true);
        return info;
    }

    // At 120 bpm a quarter note lasts half a second: 24000 samples at 48000 Hz add 1.0.
    void advance(int numSamples) { ppq += numSamples / sampleRate * 2.0; }
    void jumpTo(double position) { ppq = position; }

private:
    double ppq = 0.0;
};

// Main input: a low tone under noise; sidechain: a kick with a click every 9600 samples. Channels 2 and 3 are
// the sidechain.
juce::AudioBuffer<float> makeSignal()
{
    juce::AudioBuffer<float> signal(4, length);
    // A fixed seed makes every run and every capture produce the same noise.
    juce::Random random(11);
    for (int i = 0; i < length; ++i)
    {
        const auto tone = 0.4 * std::sin(juce::MathConstants<double>::twoPi * 70.0 * i / sampleRate);
        signal.setSample(0, i, static_cast<float>(tone + 0.2 * (random.nextDouble() - 0.5)));
        signal.setSample(1, i, static_cast<float>(tone - 0.2 * (random.nextDouble() - 0.5)));
        // The offset places the first kick at sample 7600, where (7600 + 2000) % 9600 = 0; later
        // kicks follow every 9600 samples.
        const int sinceKick = (i + 2000) % 9600;
        // A decaying 55 Hz body plus a fast-decaying click that flips sign every four samples.
        const auto kick = 0.9 * std::exp(-sinceKick / 900.0) *
                              std::sin(juce::MathConstants<double>::twoPi * 55.0 * sinceKick / sampleRate) +
                          0.5 * std::exp(-sinceKick / 30.0) * ((sinceKick % 8) < 4 ? 1.0 : -1.0);
        signal.setSample(2, i, static_cast<float>(kick));
        signal.setSample(3, i, static_cast<float>(-kick));
    }
    return signal;
}

struct Case
{
    int wave;
    bool smoothing;
    bool band;
    bool halfMix;

    juce::String name(SpeedType type) const
    {
        return "type " + juce::String(static_cast<int>(type)) + " wave " + juce::String(wave) +
               (smoothing ? " smoothed" : "") + (band ? " band" : "") + (halfMix ? " mix 0.5" : " mix 1");
    }
};

// What a case's render keeps: frames spread over the render and each channel's sum of magnitudes.
struct Kept
{
    std::vector<float> frames;
    // Summed in double so 48000 magnitudes add without float rounding.
    double sums[2]{};
};

int keptFrameIndex(int caseIndex, int k)
{
    // A stride of 997 plus 61 per case; with 32 frames and 128 cases the largest index is 31 * 997
    // + 127 * 61 = 38654, below length.
    return (k * 997 + caseIndex * 61) % length;
}

Kept keep(juce::AudioBuffer<float> const& output, int caseIndex)
{
    Kept kept;
    for (int k = 0; k < keptFrames; ++k)
        for (int channel = 0; channel < 2; ++channel)
            kept.frames.push_back(output.getSample(channel, keptFrameIndex(caseIndex, k)));
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < length; ++i)
            kept.sums[channel] += std::abs(static_cast<double>(output.getSample(channel, i)));
    return kept;
}

class ProductRenderReference : public ::testing::TestWithParam<SpeedType>
{
protected:
    static juce::File referenceFile(SpeedType type)
    {
        return juce::File(TOVREL_RENDER_REFERENCE_DIR)
            .getChildFile("SpeedType" + juce::String(static_cast<int>(type)) + ".bin");
    }

    static std::vector<Case> cases()
    {
        std::vector<Case> result;
        // 16 waves times three flags give 128 cases; the reference file holds them in this order,
        // so changing the order or count breaks reading.
        for (int wave = 0; wave < 16; ++wave)
            for (bool smoothing : {false, true})
                for (bool band : {false, true})
                    for (bool halfMix : {false, true})
                        result.push_back({wave, smoothing, band, halfMix});
        return result;
    }

    static bool isOneShot(SpeedType type)
    {
        return type == SpeedType::MidiOneShot || type == SpeedType::AudioOneShot;
    }

    juce::AudioBuffer<float> render(SpeedType type, Case const& c, bool& constantWave)
    {
        ProductInstance instance;
        // Enables every bus, so channels 2 and 3 reach the processor as the sidechain.
        instance.processor->enableAllBuses();
        JumpingPlayHead playHead;
        instance.processor->setPlayHead(&playHead);
        instance.processor->setRateAndBufferSizeDetails(sampleRate, maxBlockSize);
        instance.processor->prepareToPlay(sampleRate, maxBlockSize);

        // Audio triggers listen to the sidechain's kicks.
        auto& triggers = instance.services().getService<SharedObjects>(ServiceDomain::shared).triggerSettings;
        triggers.useSidechain.getModifier().setValue(true, StateUpdateContext{});
        auto& document = instance.uiDocument();
        document.speedType.getModifier().setValue(type, StateUpdateContext{});
        document.triggerSmoothing.getModifier().setValue(c.smoothing, StateUpdateContext{});
        // Wave index normalised over 16 waves: wave 15 becomes 1.0.
        instance.parameter(3).setValueNotifyingHost(static_cast<float>(c.wave) / 15.0f);
        instance.parameter(8).setValueNotifyingHost(c.band ? 1.0f : 0.0f);
        instance.parameter(11).setValueNotifyingHost(c.halfMix ? 0.5f : 1.0f);
        juce::AudioBuffer<float> buffer(4, maxBlockSize);
        buffer.clear();
        juce::MidiBuffer none;
        // One silent block runs after the settings and before the signal; the chosen wave's tables
        // are then read from the audio domain.
        instance.processor->processBlock(buffer, none);
        auto& waves = instance.services().getService<AbstractWaveProcessor>(ServiceDomain::audio);
        constantWave = !waves.getWave(c.wave).getData().hasTables;

        auto const signal = makeSignal();
        juce::AudioBuffer<float> output(2, length);
        for (int start = 0, block = 0; start < length; ++block)
        {
            // Cycles through the five uneven sizes; the last block is cut to what remains of
            // length.
            const int n = std::min(blockSizes[block % 5], length - start);
            // No clear is needed: all four channels are overwritten at once.
            buffer.setSize(4, n, false, false, true);
            for (int channel = 0; channel < 4; ++channel)
                buffer.copyFrom(channel, 0, signal, channel, start, n);
            juce::MidiBuffer midi;
            // A note on in blocks 3, 16, 29 and so on, and a note off in blocks 9, 22 and so on,
            // placed inside each block.
            if (block % 13 == 3)
                midi.addEvent(juce::MidiMessage::noteOn(1, 60, 0.8f), n / 3);
            if (block % 13 == 9)
                midi.addEvent(juce::MidiMessage::noteOff(1, 60), n / 2);
            instance.processor->processBlock(buffer, midi);
            for (int channel = 0; channel < 2; ++channel)
                output.copyFrom(channel, start, buffer, channel, 0, n);
            // The advance comes first, so a jump replaces the position the next block sees.
            playHead.advance(n);
            // A loop jump back, then a jump forward within the bar.
            if (block == 40)
                playHead.jumpTo(1.25);
            if (block == 70)
                playHead.jumpTo(9.6);
            start += n;
        }
        // Detaches the stack play head before it goes out of scope.
        instance.processor->setPlayHead(nullptr);
        return output;
    }
};
} // namespace

TEST_P(ProductRenderReference, EveryCaseSoundsAsItsCapturedRender)
{
    const auto type = GetParam();
    const auto file = referenceFile(type);
    // Any value, even 0, turns on capture; only the variable's presence is checked.
    const bool capture = std::getenv("TOVREL_CAPTURE_RENDER_REFERENCE") != nullptr;
    juce::MemoryOutputStream captured;
    juce::FileInputStream reference(file);
    // Without capture the reference must exist.
    ASSERT_TRUE(capture || reference.openedOk()) << file.getFullPathName();

    auto const all = cases();
    for (int index = 0; index < static_cast<int>(all.size()); ++index)
    {
        auto const& c = all[static_cast<std::size_t>(index)];
        bool constantWave = false;
        auto const kept = keep(render(type, c, constantWave), index);
        // The one-shot end of a constant wave is not this suite's concern.
        const bool compared = !(constantWave && isOneShot(type));
        if (capture)
        {
            // Per case: a bool, two doubles, then 64 floats, read back in the same order below.
            captured.writeBool(compared);
            for (double sum : kept.sums)
                captured.writeDouble(sum);
            for (float sample : kept.frames)
                captured.writeFloat(sample);
            continue;
        }
        const bool storedCompared = reference.readBool();
        double storedSums[2];
        for (double& sum : storedSums)
            sum = reference.readDouble();
        std::vector<float> stored(kept.frames.size());
        for (float& sample : stored)
            sample = reference.readFloat();
        // Fails only if the data runs out before the last case.
        ASSERT_FALSE(reference.isExhausted() && index + 1 < static_cast<int>(all.size()))
            << "reference too short";
        if (!compared || !storedCompared)
            continue;
        for (std::size_t k = 0; k < stored.size(); ++k)
            ASSERT_NEAR(kept.frames[k], stored[k], tolerance)
                << c.name(type) << " frame " << keptFrameIndex(index, static_cast<int>(k / 2)) << " channel "
                << k % 2;
        for (int channel = 0; channel < 2; ++channel)
            ASSERT_NEAR(kept.sums[channel], storedSums[channel], length * static_cast<double>(tolerance))
                << c.name(type) << " channel " << channel;
    }
    if (capture)
    {
        file.getParentDirectory().createDirectory();
        // Rewrites the whole file from the cases captured in this run.
        ASSERT_TRUE(file.replaceWithData(captured.getData(), captured.getDataSize()));
    }
}

// One test per speed type, named by its integer value, such as Type0.
INSTANTIATE_TEST_SUITE_P(SpeedTypes, ProductRenderReference,
                         ::testing::Values(SpeedType::HostSync, SpeedType::MidiLoop, SpeedType::MidiOneShot,
                                           SpeedType::AudioLoop, SpeedType::AudioOneShot),
                         [](auto const& paramInfo)
                         { return "Type" + std::to_string(static_cast<int>(paramInfo.param)); });
