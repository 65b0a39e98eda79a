/*
 * Tests the TovrelModulation stage, which scales a stereo input by a gain made from a modulation
 * and a mix. The scaling can be limited to the part below a band cutoff, and that band can be
 * heard alone. The fixture wires its ports and band states into one stage at 48 kHz. Tests either
 * set the ports and render blocks of up to 512 samples, or call the static gain, limit and cutoff
 * functions directly. Some tests build extra stages on the same ports, so output holds whatever
 * the last stage rendered.
 */
#include "audio/TovrelModulation.h"
#include "AudioMathInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace
{
class TovrelModulationTest : public ::testing::Test
{
protected:
    // Solo defaults to off, so setBand(true) alone splits the band without soloing it.
    void setBand(bool on, bool solo = false)
    {
        bandOn.getModifier().setValue(on, StateUpdateContext{});
        bandSolo.getModifier().setValue(solo, StateUpdateContext{});
    }

    // Renders a sine of `hertz` through the stage for `seconds`, with constant ports, and returns the
    // RMS of the last half of each channel's output relative to the input's.
    double sineGain(double hertz, double seconds = 0.5)
    {
        // Rendering goes in whole 512-sample blocks: 0.5 s at 48 kHz is 24000 samples, rendered as
        // 47 blocks.
        const int total = static_cast<int>(seconds * sampleRate);
        double inEnergy = 0.0, outEnergy = 0.0;
        for (int start = 0; start < total; start += 512)
        {
            for (int i = 0; i < 512; ++i)
            {
                const auto x =
                    static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * (start + i) / sampleRate));
                input.left[i] = x;
                // The right channel is the negated left, so both channels carry equal energy.
                input.right[i] = -x;
            }
            input.varying = true;
            stage.process(512);
            // The first half is skipped so that the filter's start-up transient is not measured.
            if (start < total / 2)
                continue;
            for (int i = 0; i < 512; ++i)
            {
                inEnergy += input.left[i] * input.left[i] + input.right[i] * input.right[i];
                outEnergy += output.left[i] * output.left[i] + output.right[i] * output.right[i];
            }
        }
        // The square root of the energy ratio is an RMS gain: 1 means an unchanged level, and
        // sqrt(0.5) means half the power.
        return std::sqrt(outEnergy / inEnergy);
    }

    static constexpr double sampleRate = 48000.0;
    AudioMathInstance instance{sampleRate};
    Port<512, 2> input;
    Port<512, 1> modulation;
    Port<512, 1> mix;
    Port<512, 1> bandFrequency;
    Port<512, 2> output;
    BoolState bandOn{false};
    BoolState bandSolo{false};
    TovrelModulation stage{instance.provider,
                           {input, modulation, mix, bandOn, bandFrequency, bandSolo, output}};
};

// Draws uniform values in [lo, hi) from the caller's generator. A fixed seed therefore gives the
// same noise on every run, and each call continues the stream.
void fillNoise(float* samples, int count, std::minstd_rand& random, float lo = -1.0f, float hi = 1.0f)
{
    std::uniform_real_distribution<float> dist(lo, hi);
    for (int i = 0; i < count; ++i)
        samples[i] = dist(random);
}
} // namespace

TEST_F(TovrelModulationTest, GainBlendsTheModulationWithTheMix)
{
    struct Case
    {
        float modulation;
        float mix;
        float gain;
    };
    // The cases fit gain = 1 - mix × (1 - modulation) / 2. Modulation 0 at mix 0.5 gives 0.75,
    // modulation -1 at mix 1 gives 0, and mix 0 always gives 1.
    for (const auto& c : {Case{0.3f, 0.0f, 1.0f}, Case{-1.0f, 0.0f, 1.0f}, Case{-1.0f, 1.0f, 0.0f},
                          Case{1.0f, 1.0f, 1.0f}, Case{0.0f, 0.5f, 0.75f}, Case{-1.0f, 0.25f, 0.75f}})
    {
        SCOPED_TRACE(testing::Message() << c.modulation << " at mix " << c.mix);
        EXPECT_FLOAT_EQ(TovrelModulation::gain(c.modulation, c.mix), c.gain);
        modulation.setConstant(c.modulation);
        mix.setConstant(c.mix);
        input.setConstant(0.5f, -0.25f);
        stage.process(64);
        // The output varies even though every input port is constant.
        EXPECT_TRUE(output.varying);
        EXPECT_FLOAT_EQ(output.left[63], 0.5f * c.gain);
        EXPECT_FLOAT_EQ(output.right[0], -0.25f * c.gain);
    }
}

// Spline segments and restart bridges overshoot -1..1 a little: the level must neither rise nor flip.
TEST_F(TovrelModulationTest, AnOvershootingModulationKeepsTheGainWithinZeroAndOne)
{
    struct Case
    {
        float modulation;
        float gain;
    };
    // Above 1 must give exactly 1 and below -1 exactly 0, for every mix of constant and expanded
    // modulation and mix ports.
    for (const auto& c : {Case{1.0018f, 1.0f}, Case{3.0f, 1.0f}, Case{-1.002f, 0.0f}, Case{-4.0f, 0.0f}})
        for (bool mixVarying : {false, true})
            for (bool modulationVarying : {false, true})
            {
                SCOPED_TRACE(testing::Message() << c.modulation << (mixVarying ? " varying mix" : "")
                                                << (modulationVarying ? " varying modulation" : ""));
                EXPECT_EQ(TovrelModulation::gain(c.modulation, 1.0f), c.gain);
                modulation.setConstant(c.modulation);
                mix.setConstant(1.0f);
                if (modulationVarying)
                    modulation.expand(64);
                if (mixVarying)
                    mix.expand(64);
                input.setConstant(0.5f, -0.5f);
                stage.process(64);
                EXPECT_EQ(output.left[63], 0.5f * c.gain);
                EXPECT_EQ(output.right[0], -0.5f * c.gain);
            }
}

TEST(TovrelModulationLimit, IsAClampToMinusOneAndOneBitForBit)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The values cover both signed zeros, the neighbours on each side of each bound, subnormals,
    // infinities and NaNs of either sign.
    for (float value : {0.0f, -0.0f, 0.5f, 1.0f, -1.0f, std::nextafter(1.0f, 2.0f),
                        std::nextafter(1.0f, 0.0f), std::nextafter(-1.0f, -2.0f), std::nextafter(-1.0f, 0.0f),
                        1e-40f, -1e-40f, 7.0f, -7.0f, infinity, -infinity, nan, -nan})
    {
        // std::clamp returns the value itself when neither comparison holds, so -0.0 keeps its
        // sign and a NaN passes through unchanged. Comparing bit patterns holds limited to the
        // same, which comparing floats could not do for NaN.
        const float clamped = std::clamp(value, -1.0f, 1.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(TovrelModulation::limited(value)),
                  std::bit_cast<std::uint32_t>(clamped))
            << value;
    }
}

TEST_F(TovrelModulationTest, MixZeroIsTheInputExactly)
{
    std::minstd_rand random(7);
    fillNoise(input.left, 512, random);
    fillNoise(input.right, 512, random);
    input.varying = true;
    // Random modulation must make no difference: at mix 0 the gain is exactly 1, so each output
    // equals its input bit for bit.
    fillNoise(modulation.samples, 512, random);
    modulation.varying = true;
    mix.setConstant(0.0f);
    stage.process(512);
    for (int i = 0; i < 512; ++i)
    {
        ASSERT_EQ(output.left[i], input.left[i]);
        ASSERT_EQ(output.right[i], input.right[i]);
    }
}

TEST_F(TovrelModulationTest, ConstantAndVaryingPortsRenderAlike)
{
    std::minstd_rand random(3);
    for (bool band : {false, true})
        for (bool solo : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "band " << band << " solo " << solo);
            setBand(band, solo);
            fillNoise(input.left, 512, random);
            fillNoise(input.right, 512, random);
            input.varying = true;
            modulation.setConstant(-0.4f);
            mix.setConstant(0.8f);
            bandFrequency.setConstant(0.3f);
            // A fresh stage for each form starts from the same filter state, so only the constant
            // or expanded form of the ports differs.
            TovrelModulation constantStage{instance.provider,
                                           {input, modulation, mix, bandOn, bandFrequency, bandSolo, output}};
            constantStage.process(512);
            const std::vector<float> expected(output.left, output.left + 512);
            // The same values, spread over 512 samples each. The input noise stays the same for
            // both runs.
            modulation.expand(512);
            mix.expand(512);
            bandFrequency.expand(512);
            TovrelModulation varyingStage{instance.provider,
                                          {input, modulation, mix, bandOn, bandFrequency, bandSolo, output}};
            varyingStage.process(512);
            for (int i = 0; i < 512; ++i)
                ASSERT_NEAR(output.left[i], expected[static_cast<std::size_t>(i)], 1e-6f) << i;
        }
}

TEST_F(TovrelModulationTest, BandSplitSumsToTheInput)
{
    setBand(true);
    // Modulation 1 means no ducking, so the two bands must add back up to the input. Eight blocks
    // check that this still holds as filter state carries across blocks.
    bandFrequency.setConstant(0.5f);
    modulation.setConstant(1.0f);
    mix.setConstant(1.0f);
    std::minstd_rand random(11);
    for (int block = 0; block < 8; ++block)
    {
        fillNoise(input.left, 512, random);
        fillNoise(input.right, 512, random);
        input.varying = true;
        stage.process(512);
        for (int i = 0; i < 512; ++i)
        {
            ASSERT_NEAR(output.left[i], input.left[i], 1e-6f);
            ASSERT_NEAR(output.right[i], input.right[i], 1e-6f);
        }
    }
}

TEST_F(TovrelModulationTest, BandLimitsTheDuckingBelowItsCutoff)
{
    // The three points fit 20 × 256^x Hz; 0.5 gives 20 × 16 = 320.
    EXPECT_FLOAT_EQ(TovrelModulation::cutoffHz(0.5f), 320.0f);
    EXPECT_FLOAT_EQ(TovrelModulation::cutoffHz(0.0f), 20.0f);
    EXPECT_FLOAT_EQ(TovrelModulation::cutoffHz(1.0f), 5120.0f);
    bandFrequency.setConstant(0.5f);
    mix.setConstant(1.0f);
    modulation.setConstant(-1.0f);

    setBand(true); // ducked fully: only the part above the cutoff remains
    // With the low band fully ducked, 40 Hz keeps under 0.13 of its level, 8000 Hz nearly all of
    // it, and the cutoff itself sqrt(0.5).
    EXPECT_LT(sineGain(40.0), 0.13);
    EXPECT_GT(sineGain(8000.0), 0.99);
    EXPECT_NEAR(sineGain(320.0), std::sqrt(0.5), 0.01);

    setBand(true, true); // solo of a fully ducked band: silence
    // Solo outputs only the band, and at gain 0 that is exact silence.
    EXPECT_EQ(sineGain(40.0), 0.0);

    modulation.setConstant(1.0f); // solo, not ducked: the low-passed input
    EXPECT_GT(sineGain(40.0), 0.99);
    EXPECT_NEAR(sineGain(320.0), std::sqrt(0.5), 0.01);
    EXPECT_LT(sineGain(8000.0), 0.05);

    // With the band off, the gain of 0 applies to the whole signal, so even 8000 Hz is silent.
    setBand(false, true); // solo means nothing without the band
    modulation.setConstant(-1.0f);
    EXPECT_EQ(sineGain(8000.0), 0.0);
}

TEST_F(TovrelModulationTest, CutoffStopsBelowNyquist)
{
    AudioMathInstance slow{8000.0};
    TovrelModulation slowStage{slow.provider,
                               {input, modulation, mix, bandOn, bandFrequency, bandSolo, output}};
    // At 8 kHz the cutoff for 1.0, 5120 Hz, lies above the 4000 Hz Nyquist frequency. The
    // normalised frequency therefore stops at 0.4999, giving a coefficient of t / (1 + t) with t =
    // tan(π × 0.4999).
    const float limit = std::tan(std::numbers::pi_v<float> * 0.4999f);
    EXPECT_FLOAT_EQ(slowStage.bandCoefficient(1.0f), limit / (1.0f + limit));
    // 0.99 maps to about 4840 Hz, also above 4000 Hz, so it hits the same limit. At 48 kHz neither
    // setting is limited, and the coefficient still grows with the setting.
    EXPECT_FLOAT_EQ(slowStage.bandCoefficient(0.99f), slowStage.bandCoefficient(1.0f));
    EXPECT_LT(stage.bandCoefficient(0.99f), stage.bandCoefficient(1.0f));
}

TEST_F(TovrelModulationTest, BandRecoversFromANonFiniteInput)
{
    setBand(true);
    bandFrequency.setConstant(0.5f);
    mix.setConstant(1.0f);
    modulation.setConstant(-1.0f);
    input.setConstant(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    stage.process(16);
    input.setConstant(0.5f, 0.5f);
    // After 16 samples of NaN on the left, 512 samples of a steady 0.5 must bring the output back
    // to a finite value.
    stage.process(512);
    EXPECT_TRUE(std::isfinite(output.left[511]));
    EXPECT_NEAR(output.left[511], 0.0f, 1e-3f); // a steady level is all below the cutoff
}
