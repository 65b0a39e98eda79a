/*
 * Tests ValueSmootherProcessor, which glides a port from a float's old value to its new one after
 * activate and leaves the port constant once the glide settles. Preferences is registered while
 * the members are initialised, before the processor is built. AudioMath, prepared at 44.1 kHz, is
 * added afterwards in the constructor body. Each test adds a smoother for a local value and port,
 * renders once so the port holds the start value, then changes the value, activates and renders.
 */
#include "audio/ValueSmootherProcessor.h"

#include "audio/AudioMath.h"
#include "services/Preferences.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// A change this small jumps straight to the new value, and the end of a glide comes within this
// distance of its target.
constexpr float threshold = 1.0f / 16384.0f;
// The product's speed: a corner of about 11.46 Hz.
constexpr ValueSmoother::Parameters productSpeed{-0.25f};

class ValueSmootherProcessorTest : public ::testing::Test
{
protected:
    ValueSmootherProcessorTest()
    {
        provider.addService(ServiceDomain::shared, std::make_unique<AudioMath>(provider));
        audioMath = &provider.getService<AudioMath>(ServiceDomain::shared);
        audioMath->prepare(512, 44100.0);
    }

    ValueSmoother* add(float& value, Port<512, 1>& port)
    {
        return smoothers.addValue(value, port, productSpeed);
    }

    // Runs segments of 512 until the port is constant again; returns every sample written.
    std::vector<float> runUntilSettled(Port<512, 1>& port, int maxSegments = 200)
    {
        std::vector<float> samples;
        for (int segment = 0; segment < maxSegments; ++segment)
        {
            smoothers.process(512);
            // The segment in which the port settles is not collected: samples holds only varying
            // segments, and the port's first sample then holds the settled value.
            if (!port.varying)
                return samples;
            samples.insert(samples.end(), port.samples, port.samples + 512);
        }
        // 200 segments of 512 samples is 102400 samples, about 2.3 s at 44.1 kHz.
        ADD_FAILURE() << "never settled";
        return samples;
    }

    static ServiceProvider& withPreferences(ServiceProvider& registry)
    {
        registry.addService(ServiceDomain::shared, std::make_unique<Preferences>(&registry, "test"));
        return registry;
    }

    ServiceProvider provider;
    AudioMath* audioMath;
    // Members initialise in declaration order, so provider already has Preferences when the
    // processor is built, while audioMath is set only later, in the constructor body.
    ValueSmootherProcessor smoothers{withPreferences(provider)};
};
} // namespace

TEST_F(ValueSmootherProcessorTest, AStepGlidesMonotonicallyAndEndsExactlyOnTheNewValue)
{
    float mix = 1.0f;
    Port<512, 1> port;
    auto* smoother = add(mix, port);
    EXPECT_NEAR(smoother->getCornerFrequency(), 11.4626, 1e-4);
    smoothers.process(512);
    // Without an activation the port stays constant at the value.
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], 1.0f);

    mix = 0.0f;
    smoothers.activate(smoother);
    const auto glide = runUntilSettled(port);
    ASSERT_FALSE(glide.empty());
    // Three poles start gently: no jump at the change, and never more than 1/2000 of the step per sample.
    EXPECT_GT(glide[0], 0.99999f);
    float previous = 1.0f;
    for (size_t i = 0; i < glide.size(); ++i)
    {
        ASSERT_LE(glide[i], previous) << i;
        ASSERT_LE(previous - glide[i], 0.0005f) << i;
        previous = glide[i];
    }
    EXPECT_LE(glide.back(), 0.02f);
    // Settles after a few hundred milliseconds; the last jump to the exact value is tiny.
    EXPECT_GT(glide.size(), 4410u);
    EXPECT_LT(glide.size(), 44100u);
    EXPECT_EQ(port.samples[0], 0.0f);
    // A settled smoother leaves the active set.
    EXPECT_EQ(smoothers.getNumActive(), 0);
}

TEST_F(ValueSmootherProcessorTest, TheLastSampleOfAGlideIsWithinTheThresholdOfTheTarget)
{
    float value = 0.25f;
    Port<512, 1> port;
    auto* smoother = add(value, port);
    smoothers.process(512);
    value = 0.75f;
    smoothers.activate(smoother);
    // Segments of 7 samples so that the glide ends close to where the output crosses the threshold.
    float last = 0.0f;
    for (int segment = 0; segment < 10000; ++segment)
    {
        smoothers.process(7);
        if (!port.varying)
            break;
        // last keeps the final sample of the last varying segment, the one just before the closing
        // jump.
        last = port.samples[6];
    }
    EXPECT_FALSE(port.varying);
    // The closing jump to 0.75 is at most the threshold, with 1% slack.
    EXPECT_LE(0.75f - last, threshold * 1.01f);
}

TEST_F(ValueSmootherProcessorTest, SmallChangesAndResetsJumpWithoutAGlide)
{
    float value = 0.5f;
    Port<512, 1> port;
    auto* smoother = add(value, port);
    smoothers.process(64);

    // A change of exactly the threshold does not glide.
    value = 0.5f + threshold;
    smoothers.activate(smoother);
    smoothers.process(64);
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], value);

    value = 0.9f;
    smoothers.activate(smoother);
    // reset between activate and process drops the glide, so the port jumps to 0.9.
    smoothers.reset();
    smoothers.process(64);
    EXPECT_FALSE(port.varying);
    EXPECT_EQ(port.samples[0], 0.9f);
}

// The settings smoothed are normalised: a state that holds something else (a faulty source) still gives the
// audio a value in 0..1, NaN giving 0, and the glide to it stays within 0..1 too.
TEST_F(ValueSmootherProcessorTest, ATargetOutsideZeroToOneReachesThePortAsTheNearerEnd)
{
    struct Case
    {
        float target;
        float reached;
    };
    const auto infinity = std::numeric_limits<float>::infinity();
    float setting = 0.5f;
    Port<512, 1> port;
    auto* smoother = add(setting, port);
    smoothers.process(512);
    // Each case glides from 0.5 and is then settled back at 0.5, so every glide starts from the
    // same value.
    for (const auto c : {Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{2.0f, 1.0f},
                         Case{-1.0f, 0.0f}, Case{infinity, 1.0f}, Case{-infinity, 0.0f}, Case{1.0e30f, 1.0f}})
    {
        setting = c.target;
        smoothers.activate(smoother);
        for (const float sample : runUntilSettled(port))
            ASSERT_TRUE(sample >= 0.0f && sample <= 1.0f) << c.target << ": " << sample;
        EXPECT_EQ(port.samples[0], c.reached) << c.target;
        setting = 0.5f;
        smoothers.activate(smoother);
        runUntilSettled(port);
    }
}

TEST_F(ValueSmootherProcessorTest, ANewSampleRateKeepsTheGlideGoing)
{
    float value = 0.0f;
    Port<512, 1> port;
    auto* smoother = add(value, port);
    smoothers.process(512);
    value = 1.0f;
    smoothers.activate(smoother);
    smoothers.process(512);
    const float reached = port.samples[511];
    // Changing the rate mid-glide must neither restart nor jump: the next sample continues just
    // above where the last block ended.
    audioMath->prepare(512, 96000.0);
    smoothers.process(1);
    EXPECT_TRUE(port.varying);
    EXPECT_GT(port.samples[0], reached);
    EXPECT_LT(port.samples[0] - reached, 0.001f);
}

TEST_F(ValueSmootherProcessorTest, AtMost32SmoothersRunAtOnce)
{
    // Thirty-three smoothers, one more than can be active at once.
    std::vector<float> values(33, 0.0f);
    std::vector<Port<512, 1>> ports(33);
    std::vector<ValueSmoother*> added;
    for (size_t i = 0; i < values.size(); ++i)
        added.push_back(add(values[i], ports[i]));
    smoothers.process(512);
    smoothers.process(512);
    ASSERT_EQ(smoothers.getNumActive(), 0);

    for (size_t i = 0; i < values.size(); ++i)
    {
        values[i] = 1.0f;
        smoothers.activate(added[i]);
        // Activating each smoother twice takes only one slot, so 33 distinct smoothers fill
        // exactly 32.
        smoothers.activate(added[i]);
    }
    EXPECT_EQ(smoothers.getNumActive(), 32);
    smoothers.process(512);
    EXPECT_TRUE(ports[31].varying);
    // The 33rd found no room, so its port stays constant.
    EXPECT_FALSE(ports[32].varying);
    EXPECT_EQ(ports[32].samples[0], 0.0f) << "keeps its last content until a later change finds room";
}
