/*
 * Drives AudioTriggerOnsetDetector directly with hand-made detection functions, written into the
 * detection port slice by slice while the stereo input holds a constant amplitude. The detector
 * overwrites the detection port with its onset train, where nonzero samples are onsets carrying an
 * amplitude, and leaves the incoming values in the copy port. The tests check the window per rate,
 * where reports fall, the threshold curve over detail, handling of long rises and steady values,
 * and dropping pending reports on rate or algorithm changes.
 */
#include "audio/AudioTriggerOnsetDetector.h"

#include "audio/AudioMath.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace audio_trigger_onset_detector_test
{
namespace
{
// Registered in the provider before the detector is constructed, since the detector is built with
// that provider.
AudioMath& registerAudioMath(ServiceProvider& provider)
{
    provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
    return provider.getService<AudioMath>(ServiceDomain::shared);
}

class AudioTriggerOnsetDetectorTest : public ::testing::Test
{
protected:
    // The rate is prepared before the detector is built, and reset then starts it from a known
    // state.
    AudioTriggerOnsetDetectorTest()
    {
        math.prepare(512, 44100.0);
        detector = std::make_unique<AudioTriggerOnsetDetector>(
            provider, AudioTriggerOnsetDetector::Ports{input, detection, copy});
        detector->reset();
    }

    // Runs the detection values through the detector in slices of 512, every input sample at
    // `amplitude`; returns the onset train.
    std::vector<float> run(const std::vector<float>& values, float amplitude = 0.5f, float detail = 0.5f,
                           float threshold = 0.0883883f)
    {
        std::vector<float> train;
        for (size_t start = 0; start < values.size(); start += 512)
        {
            const int n = static_cast<int>(std::min<size_t>(512, values.size() - start));
            // Detection values go straight into the port, bypassing any envelope.
            for (int i = 0; i < n; ++i)
                detection.samples[i] = values[start + static_cast<size_t>(i)];
            detection.varying = true;
            // Left gets +amplitude and right gets -amplitude. An onset is expected to carry this
            // level, as the largest input amplitude.
            input.setConstant(amplitude, -amplitude);
            detector->process(n, detail, threshold);
            // After process the detection port holds the onset train, not the values written into
            // it.
            train.insert(train.end(), detection.samples, detection.samples + n);
        }
        return train;
    }

    static std::vector<int> onsetsIn(const std::vector<float>& train)
    {
        std::vector<int> positions;
        for (size_t i = 0; i < train.size(); ++i)
            if (train[i] != 0.0f)
                positions.push_back(static_cast<int>(i));
        return positions;
    }

    // A detection function that jumps at `at` and decays with `decay` per sample.
    static std::vector<float> impulse(int length, int at, float height, float decay = 0.99f)
    {
        std::vector<float> values(static_cast<size_t>(length), 0.0f);
        float value = height;
        // Each sample is 0.99 of the previous one, so the first sample after `at` is the steepest
        // rise.
        for (int i = at; i < length; ++i, value *= decay)
            values[static_cast<size_t>(i)] = value;
        return values;
    }

    ServiceProvider provider;
    AudioMath& math = registerAudioMath(provider);
    Port<512, 2> input;
    Port<512, 1> detection;
    Port<512, 1> copy;
    std::unique_ptr<AudioTriggerOnsetDetector> detector;
};
} // namespace

TEST_F(AudioTriggerOnsetDetectorTest, WindowFollowsTheSampleRate)
{
    // The window is 10 ms: 441 samples at 44.1 kHz and 480 at 48 kHz.
    EXPECT_EQ(detector->getWindow(), 441);
    math.prepare(512, 48000.0);
    EXPECT_EQ(detector->getWindow(), 480);
}

TEST_F(AudioTriggerOnsetDetectorTest, ReportsAnImpulseOneWindowLessOneAfterItsSteepestSample)
{
    const int at = 1000;
    const auto values = impulse(4000, at, 1.0f);
    const auto train = run(values, 0.7f);

    // With at = 1000 the onset lands at sample 1000 + 441 − 1 = 1440, with value 0.7.
    ASSERT_EQ(onsetsIn(train), std::vector<int>{at + 441 - 1});
    EXPECT_FLOAT_EQ(train[static_cast<size_t>(at + 440)], 0.7f) << "the largest input amplitude";
    // 4000 samples run as slices starting at 0, 512, …, 3584. The copy port holds the last slice,
    // so its first sample is values[3584].
    EXPECT_FLOAT_EQ(copy.samples[0], values[3584]) << "the copy keeps the detection function";
}

TEST_F(AudioTriggerOnsetDetectorTest, PeakThresholdCurveOverDetail)
{
    // At detail 0, 0.5 and 1 the threshold is 1, about 0.0909 and 0.001.
    EXPECT_NEAR(AudioTriggerOnsetDetector::peakThreshold(0.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(AudioTriggerOnsetDetector::peakThreshold(0.5f), 0.0909f, 1e-4f);
    EXPECT_NEAR(AudioTriggerOnsetDetector::peakThreshold(1.0f), 0.001f, 1e-7f);
}

TEST_F(AudioTriggerOnsetDetectorTest, DetailDecidesWhichPeaksCount)
{
    struct Case
    {
        float detail;
        float height;
        bool reported;
    };
    // Each height sits just under or over that detail's threshold. At detail 0 (threshold 1), 0.9
    // is not reported and 1.01 is. At 0.5 (≈0.0909), 0.08 is not reported and 0.1 is. At 1
    // (0.001), 0.002 is reported.
    for (const auto& c : {Case{0.0f, 0.9f, false}, Case{0.0f, 1.01f, true}, Case{0.5f, 0.08f, false},
                          Case{0.5f, 0.1f, true}, Case{1.0f, 0.002f, true}})
    {
        // Reset between cases so that a pending report cannot leak into the next case.
        detector->reset();
        const auto train = run(impulse(3000, 1000, c.height), 0.5f, c.detail);
        EXPECT_EQ(onsetsIn(train).size(), c.reported ? 1u : 0u) << c.detail << " " << c.height;
    }
}

TEST_F(AudioTriggerOnsetDetectorTest, ALongRiseIsReportedEarlyOnceWhenLoudEnough)
{
    // Rises slowly for 2,000 samples, then falls away.
    std::vector<float> values(5000, 0.0f);
    // A linear rise from 0.01 at sample 1000 to 20 at sample 2999, then zero.
    for (int i = 1000; i < 3000; ++i)
        values[static_cast<size_t>(i)] = 0.01f * static_cast<float>(i - 999);

    // With threshold 0.4, an input amplitude of 0.5 gets the rise reported while it is still
    // rising. At 0.2 the report comes only after the rise ends.
    const auto loud = onsetsIn(run(values, 0.5f, 0.5f, 0.4f));
    ASSERT_EQ(loud.size(), 1u);
    EXPECT_LT(loud[0], 3000) << "reported before the onset ended";

    detector->reset();
    const auto quiet = onsetsIn(run(values, 0.2f, 0.5f, 0.4f));
    ASSERT_EQ(quiet.size(), 1u);
    EXPECT_GE(quiet[0], 3000) << "reported only when the onset ended";
}

TEST_F(AudioTriggerOnsetDetectorTest, ASteadyValueGivesNoOnsetOnceTheFloorFollowedIt)
{
    // The first rise from the reset state is an onset; after it ends, a steady value never exceeds
    // twice the floor again.
    const auto train = run(std::vector<float>(20000, 0.3f));
    const auto onsets = onsetsIn(train);
    // At most one onset may appear, and only from the initial rise at the very start.
    ASSERT_LE(onsets.size(), 1u);
    if (!onsets.empty())
    {
        EXPECT_LT(onsets[0], 1000);
    }
}

TEST_F(AudioTriggerOnsetDetectorTest, ChangingTheSampleRateDropsPendingReports)
{
    // The impulse at 1000 is due to be reported at 1440, after this 1200-sample run has ended, so
    // it is still pending.
    auto values = impulse(1200, 1000, 1.0f);
    run(values);
    math.prepare(512, 48000.0);
    EXPECT_TRUE(onsetsIn(run(std::vector<float>(2000, 0.0f))).empty());
}

TEST_F(AudioTriggerOnsetDetectorTest, ChangingTheAlgorithmDropsPendingReportsAtTheNextSlice)
{
    EnumState<AudioTriggerProcessorAlgorithm> algorithm{AudioTriggerProcessorAlgorithm::ThreeBand};
    detector->listenTo(algorithm);
    run(impulse(1200, 1000, 1.0f));
    // With no change, the pending report arrives during the following silence.
    EXPECT_EQ(onsetsIn(run(std::vector<float>(2000, 0.0f))).size(), 1u) << "reported without a change";

    run(impulse(1200, 1000, 1.0f));
    // The algorithm is changed between slices. The detector applies it at its next slice, dropping
    // the report due from the last impulse.
    algorithm.getModifier().setValue(AudioTriggerProcessorAlgorithm::EightBand, StateUpdateContext{});
    EXPECT_TRUE(onsetsIn(run(std::vector<float>(2000, 0.0f))).empty());
    EXPECT_EQ(detector->getWindow(), 441) << "the window stays that of the rate";
}
} // namespace audio_trigger_onset_detector_test
