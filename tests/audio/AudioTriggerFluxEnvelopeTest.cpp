/*
 * Runs AudioTriggerFluxEnvelope for each of the three algorithms. Each signal is fed to both input
 * channels in 512-sample slices, and the detection port's samples are collected into one vector.
 * The checks cover silence, a quick rise at a tone's start, decay, settling on a steady tone, and
 * identical output after reset.
 */
#include "audio/AudioTriggerFluxEnvelope.h"

#include "TriggerSignals.h"
#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// The envelope looks AudioMath up in the provider. The member order below (provider, math, ports,
// envelope) registers it before the envelope is constructed.
AudioMath& registerAudioMath(ServiceProvider& provider)
{
    provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
    return provider.getService<AudioMath>(ServiceDomain::shared);
}

class AudioTriggerFluxEnvelopeTest : public ::testing::TestWithParam<AudioTriggerProcessorAlgorithm>
{
protected:
    AudioTriggerFluxEnvelopeTest() { math.prepare(512, 44100.0); }

    std::vector<float> run(const std::vector<float>& signal)
    {
        // As in the block loop, denormals are flushed.
        const juce::ScopedNoDenormals noDenormals;
        std::vector<float> result;
        for (size_t start = 0; start < signal.size(); start += 512)
        {
            // The last slice may be shorter than 512. A 4410-sample signal ends with 314 samples.
            const int n = static_cast<int>(std::min<size_t>(512, signal.size() - start));
            // Both channels get the same samples, so the stereo input carries one mono signal.
            std::copy_n(signal.begin() + static_cast<long>(start), n, input.left);
            std::copy_n(signal.begin() + static_cast<long>(start), n, input.right);
            input.varying = true;
            envelope.process(n, GetParam());
            // Every slice must leave the detection port marked as varying, since its samples are
            // read directly.
            EXPECT_TRUE(detection.varying);
            result.insert(result.end(), detection.samples, detection.samples + n);
        }
        return result;
    }

    static float peakOf(const std::vector<float>& values, size_t from, size_t to)
    {
        return *std::max_element(values.begin() + static_cast<long>(from),
                                 values.begin() + static_cast<long>(to));
    }

    ServiceProvider provider;
    AudioMath& math = registerAudioMath(provider);
    Port<512, 2> input;
    Port<512, 1> detection;
    AudioTriggerFluxEnvelope envelope{provider, input, detection};
};
// Gives each instantiation a readable name in the test output.
std::string algorithmName(const ::testing::TestParamInfo<AudioTriggerProcessorAlgorithm>& info)
{
    switch (info.param)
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

TEST_P(AudioTriggerFluxEnvelopeTest, JumpsAtAToneStartAndSettlesToZeroOnTheSteadyTone)
{
    // The tone starts at 4410 samples, 0.1 s into the two-second signal. It has a bass at 110 Hz
    // and a quieter partial at 1760 Hz.
    const int start = 4410;
    TriggerSignals signal(44100.0, 44100 * 2);
    signal.addTone(start, 110.0, 0.3f);
    signal.addTone(start, 1760.0, 0.1f);
    const auto values = run(signal.samples);

    // Before the tone, every detection value must be exactly zero.
    EXPECT_EQ(peakOf(values, 0, start), 0.0f) << "silence";
    // 441 samples are 10 ms at 44.1 kHz.
    EXPECT_GT(peakOf(values, start, start + 441), 0.05f) << "within 10 ms of the start";
    const float early = peakOf(values, start, start + 4410);
    EXPECT_LT(peakOf(values, start + 4410, start + 8820), early) << "decays over tens of milliseconds";
    // From one second on the tone has been steady for 0.9 s, and the detection must be almost
    // zero.
    EXPECT_LT(peakOf(values, 44100, values.size()), 1e-6f) << "steady tone after settling";
}

TEST_P(AudioTriggerFluxEnvelopeTest, ResetClearsEveryState)
{
    TriggerSignals signal(44100.0, 4410);
    signal.addKick(0, 0.8f);
    const auto first = run(signal.samples);
    // Reset must bring back the exact starting state: the same input then gives bit-identical
    // output.
    envelope.reset();
    EXPECT_EQ(run(signal.samples), first);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, AudioTriggerFluxEnvelopeTest,
                         ::testing::Values(AudioTriggerProcessorAlgorithm::SplitBand,
                                           AudioTriggerProcessorAlgorithm::ThreeBand,
                                           AudioTriggerProcessorAlgorithm::EightBand),
                         algorithmName);
