/*
 * Tests the bypass path of the processor built by ProcessorFixture: switching bypass on fades from
 * the processed signal to the dry one over 88 samples along a smooth-step, then passes the dry
 * signal bit for bit. The fixture's `run` takes each buffer with a bypass flag, and each test
 * swaps the processor's `render` callback to stand in for processing. The harness carries
 * `sampleCount` across calls so every signal runs on without a seam. It checks the fade alone, the
 * fade under reported latency, suspension during a long bypass and fading back in afterwards,
 * reset while bypassed, and a mono bus beside a stereo sidechain.
 */
#include "ProcessorFixture.h"

#include "audio/SmoothStep.h"

#include <gtest/gtest.h>

namespace
{
// At 44.1 kHz a fade takes trunc(88.2) = 88 samples.
constexpr int fadeSamples = 88;
// The largest slope of the smooth-step is 15/8 per unit of position.
constexpr float maxFadeStep = 1.875f / fadeSamples + 1e-6f;

class BypassProcessorTest : public ::testing::Test
{
protected:
    // Each test gets a freshly prepared fixture; subclasses pass other bus layouts through this
    // constructor.
    explicit BypassProcessorTest(
        const RecordingProcessor::BusesProperties& buses = ProcessorFixture::stereoBuses())
        : fixture(buses)
    {
        fixture.prepare();
    }

    // Runs `blocks` blocks of a signal and returns every output sample of channel 0, in order.
    std::vector<float> run(int blocks, bool bypassed, const std::function<float(int)>& signal,
                           int blockSize = 512)
    {
        std::vector<float> output;
        for (int b = 0; b < blocks; ++b)
        {
            juce::AudioBuffer<float> buffer(2, blockSize);
            for (int i = 0; i < blockSize; ++i)
                for (int channel = 0; channel < 2; ++channel)
                    buffer.setSample(channel, i, signal(sampleCount + i) * (channel == 0 ? 1.0f : -1.0f));
            fixture.run(buffer, bypassed);
            for (int i = 0; i < blockSize; ++i)
            {
                output.push_back(buffer.getSample(0, i));
                EXPECT_EQ(buffer.getSample(1, i), -buffer.getSample(0, i)) << "channels differ at " << i;
            }
            // Advancing the running count makes the next call continue the signal, which lets
            // tests compare against `noise(start + i)`.
            sampleCount += blockSize;
        }
        return output;
    }

    static float ones(int) { return 1.0f; }
    // A deterministic pseudo-random signal in [-0.5, 0.5); for example n = 1 gives 7919 % 2003 =
    // 1910, so 1910 / 2003 - 0.5 ≈ 0.454.
    static float noise(int n) { return static_cast<float>((n * 7919) % 2003) / 2003.0f - 0.5f; }

    // With a constant input of 1 and a silenced product path, each output sample equals the dry
    // gain, 1 minus the processed gain. The processed gain is expected at smoothStep((i + 1) /
    // 88), reversed when fading towards dry. The slope check covers one step past the fade, onto
    // the settled value, so `output` must hold at least start + 90 samples.
    static void expectSmoothFade(const std::vector<float>& output, int start, bool towardsDry)
    {
        for (int i = 0; i < fadeSamples; ++i)
        {
            const float processed =
                smoothStep(towardsDry ? 1.0f - (i + 1.0f) / fadeSamples : (i + 1.0f) / fadeSamples);
            ASSERT_NEAR(output[static_cast<size_t>(start + i)], 1.0f - processed, 1e-5f) << i;
        }
        for (int i = start; i < start + fadeSamples + 1; ++i)
            ASSERT_LE(std::abs(output[static_cast<size_t>(i + 1)] - output[static_cast<size_t>(i)]),
                      maxFadeStep)
                << i;
    }

    RecordingProcessor& processor() { return *fixture.processor; }

    ProcessorFixture fixture;
    int sampleCount = 0;
};
} // namespace

TEST_F(BypassProcessorTest, FadesToDryOverTwoMillisecondsThenOutputsTheExactDrySignal)
{
    // The product silences its input, so the output shows the dry gain.
    const auto output = run(1, true, ones);
    // The fade fills samples 0 to 87, and from sample 88 the output is exactly 1, which is 512 -
    // 88 = 424 samples.
    expectSmoothFade(output, 0, true);
    EXPECT_EQ(output[fadeSamples], 1.0f);
    EXPECT_EQ(std::count(output.begin() + fadeSamples, output.end(), 1.0f), 512 - fadeSamples);

    // These blocks start at sampleCount 512, so once settled the output must equal the input
    // exactly.
    const auto settled = run(3, true, noise);
    for (size_t i = 0; i < settled.size(); ++i)
        ASSERT_EQ(settled[i], noise(512 + static_cast<int>(i))) << i;
}

TEST_F(BypassProcessorTest, FadeGainsAndDrySignalAreDelayedByTheReportedLatency)
{
    processor().setRequestedLatency(300);
    // The requested latency only takes effect after preparing again.
    fixture.prepare();
    ASSERT_EQ(processor().getLatencySamples(), 300);

    // Four processed blocks first, so the delayed path holds only processed (silent) output when
    // bypass starts.
    run(4, false, ones);
    const auto output = run(2, true, ones);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(output[static_cast<size_t>(i)], 0.0f) << i;
    expectSmoothFade(output, 300, true);

    // The first 300 samples still carry the delayed ones; after that comes the noise, 300 samples
    // late.
    const int start = sampleCount;
    const auto settled = run(4, true, noise);
    for (int i = 0; i < static_cast<int>(settled.size()); ++i)
        ASSERT_EQ(settled[static_cast<size_t>(i)], i < 300 ? 1.0f : noise(start + i - 300)) << i;
}

TEST_F(BypassProcessorTest, ALongBypassSuspendsTheProductAndResumesWithAFadedInInput)
{
    run(1, true, ones);
    EXPECT_EQ(processor().bypassEngagedCount, 0);
    processor().segments.clear();
    NoteEvent note;
    note.position = 10;
    processor().addEvent(note);
    processor().log.clear();
    run(2, true, ones);
    EXPECT_TRUE(processor().segments.empty());
    EXPECT_TRUE(processor().log.empty()) << "suspended slices dispatch no notes";
    EXPECT_EQ(processor().bypassEngagedCount, 1);

    // The product passes its input through: it sees the input faded in by the root of the
    // smooth-step, and its output faded by the same root adds up with the dry path to about 1.
    std::vector<float> seen;
    processor().render = [&seen](juce::AudioBuffer<float>& buffer, int offset, int numSamples) {
        seen.insert(seen.end(), buffer.getReadPointer(0, offset),
                    buffer.getReadPointer(0, offset) + numSamples);
    };
    const auto output = run(1, false, ones);
    EXPECT_EQ(processor().bypassReleasedCount, 1);
    ASSERT_EQ(seen.size(), 512u);
    // The product's input fades in by sqrt(smoothStep(i / 88)), starting at position 0 on sample
    // 0, where the bypass fade uses (i + 1) / 88.
    for (int i = 0; i < fadeSamples; ++i)
        ASSERT_NEAR(seen[static_cast<size_t>(i)], std::sqrt(smoothStep(static_cast<float>(i) / fadeSamples)),
                    1e-5f)
            << i;
    EXPECT_EQ(seen[fadeSamples], 1.0f);
    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR(output[i], 1.0f, 0.03f) << i;
    EXPECT_EQ(output.back(), 1.0f);
}

TEST_F(BypassProcessorTest, ReturningFromBypassFadesBackToTheProcessedSignal)
{
    run(2, true, ones);
    // A render that does nothing passes the input straight through while the fade back runs.
    processor().render = [](juce::AudioBuffer<float>&, int, int) {};
    run(1, false, ones);
    processor().render = [](juce::AudioBuffer<float>& buffer, int offset, int numSamples)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            buffer.clear(channel, offset, numSamples);
    };
    // Two blocks settle the fade; the block after them must hold only the silenced processed
    // signal.
    run(2, false, ones);
    EXPECT_EQ(run(1, false, ones), std::vector<float>(512, 0.0f)) << "fully processed again";
}

TEST_F(BypassProcessorTest, ResetWhileBypassedJumpsToDryWithoutAFade)
{
    run(1, false, ones);
    run(1, true, ones);
    processor().reset();
    const int start = sampleCount;
    // Right after reset the bypassed output already equals the input, with no fade samples.
    const auto output = run(1, true, noise);
    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_EQ(output[i], noise(start + static_cast<int>(i))) << i;
}

namespace
{
class MonoBypassTest : public BypassProcessorTest
{
protected:
    // Three channels: the mono main bus on channel 0, then the two sidechain channels.
    MonoBypassTest() : BypassProcessorTest(ProcessorFixture::monoWithStereoSidechain()) {}
};
} // namespace

TEST_F(MonoBypassTest, AMonoBusFadesItsOwnChannelAndLeavesTheSidechainAlone)
{
    juce::AudioBuffer<float> buffer(3, 512);
    for (int block = 0; block < 2; ++block)
    {
        buffer.clear();
        for (int i = 0; i < 512; ++i)
        {
            buffer.setSample(0, i, 1.0f);
            buffer.setSample(1, i, 5.0f);
            buffer.setSample(2, i, 7.0f);
        }
        // The render silences only channel 0, so a non-zero result there after two bypassed blocks
        // can only come from the dry path.
        fixture.processor->render = [](juce::AudioBuffer<float>& b, int offset, int numSamples)
        { b.clear(0, offset, numSamples); };
        fixture.run(buffer, true);
    }
    for (int i = 0; i < 512; ++i)
    {
        ASSERT_EQ(buffer.getSample(0, i), 1.0f) << i;
        ASSERT_EQ(buffer.getSample(1, i), 5.0f) << i;
        ASSERT_EQ(buffer.getSample(2, i), 7.0f) << i;
    }
}
