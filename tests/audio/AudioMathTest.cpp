/*
 * Exercises AudioMath's transport logic: tempo taken from the play head with its clamping and
 * time-signature scaling, when the host position is followed, the position ring with its
 * back-filled past and wrap-around, sample-rate announcements, and the state after construction,
 * including the polyphony preference. The fixture prepares 44.1 kHz with 512-sample blocks, so
 * perSample is 2 / 44100 quarters at the default 120 bpm.
 */
#include "audio/AudioMath.h"

#include "services/MemoryPreferenceStore.h"
#include "services/PreferenceKeys.h"
#include "services/Preferences.h"
#include "services/ScopedPreferenceStore.h"
#include "shell/ServiceProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;

// A playing transport at `ppq` quarters. The tempo defaults to 120 bpm.
PositionInfo playingAt(double ppq, double bpm = 120.0)
{
    PositionInfo info;
    info.setIsPlaying(true);
    info.setPpqPosition(ppq);
    info.setBpm(bpm);
    return info;
}

// Records each sample rate announced to it, in order, so the test can see which prepare calls
// announced a rate.
class RateCounter : public AbstractBroadcaster<SamplerateListener>::Listener
{
public:
    void samplerateChanged(double sampleRate) override { rates.push_back(sampleRate); }
    std::vector<double> rates;
};

class AudioMathTest : public ::testing::Test
{
protected:
    // Without prepare the rate stays 1.0, as the initial-state test shows.
    AudioMathTest() { math.prepare(512, 44100.0); }

    // Quarters per second are bpm / 60, so one sample covers bpm / 60 / rate quarters. For
    // example, 120 / 60 / 44100 ≈ 4.535e-5.
    double perSample() const { return math.getBpm() / 60.0 / math.getSampleRate(); }

    ServiceProvider provider;
    AudioMath math{provider};
};
} // namespace

TEST_F(AudioMathTest, TempoFromThePlayHead)
{
    struct Case
    {
        const char* name;
        juce::Optional<PositionInfo> position;
        AudioMath::TempoScaling scaling;
        double bpm;
    };
    PositionInfo noTempo;
    PositionInfo slow;
    slow.setBpm(0.5);
    PositionInfo eighths;
    eighths.setBpm(120.0);
    eighths.setTimeSignature(juce::AudioPlayHead::TimeSignature{6, 8});
    PositionInfo noDenominator;
    noDenominator.setBpm(120.0);
    noDenominator.setTimeSignature(juce::AudioPlayHead::TimeSignature{4, 0});
    PositionInfo negativeEighths;
    negativeEighths.setBpm(120.0);
    negativeEighths.setTimeSignature(juce::AudioPlayHead::TimeSignature{6, -8});
    PositionInfo infinite;
    infinite.setBpm(std::numeric_limits<double>::infinity());
    PositionInfo huge;
    huge.setBpm(1.0e300);
    PositionInfo hugeDenominator;
    hugeDenominator.setBpm(1.0e6);
    hugeDenominator.setTimeSignature(juce::AudioPlayHead::TimeSignature{4, 1 << 30});

    // The cases share one AudioMath and run in order. Tempos are clamped to between 1 and 1e6, and
    // an infinite tempo counts as none given. For 6/8 at 120 bpm, {1, false} expects 120 × 4/8 =
    // 60 and {1, true} expects 120 × 8/4 = 240. A denominator of 0 expects 120 unmultiplied and 1
    // multiplied. A denominator of -8 gives the same results as 8.
    for (const auto& c :
         {Case{"no position", {}, {}, 1.0}, Case{"no tempo", noTempo, {}, 120.0},
          Case{"below minimum", slow, {}, 1.0}, Case{"unscaled", eighths, {}, 120.0},
          Case{"scaled by 4/8", eighths, {1, false}, 60.0}, Case{"scaled by 8/4", eighths, {1, true}, 240.0},
          Case{"denominator 0", noDenominator, {1, false}, 120.0},
          Case{"denominator 0 multiplied", noDenominator, {1, true}, 1.0},
          Case{"denominator -8", negativeEighths, {1, false}, 120.0},
          Case{"denominator -8 multiplied", negativeEighths, {1, true}, 240.0},
          Case{"infinite: as none given", infinite, {}, 120.0}, Case{"beyond the largest", huge, {}, 1.0e6},
          Case{"scaled beyond the largest", hugeDenominator, {1, true}, 1.0e6}})
    {
        SCOPED_TRACE(c.name);
        math.updateFromPlayHead(c.position, 256, c.scaling);
        EXPECT_DOUBLE_EQ(math.getBpm(), c.bpm);
    }
}

TEST_F(AudioMathTest, FollowsTheHostOnlyForJumpsAboveAThousandthOfAQuarter)
{
    // 441 samples at 44100 are 0.01 s. At 120 bpm (2 quarters per second) that is 0.02 quarters,
    // hence 8.02.
    math.updateFromPlayHead(playingAt(8.0), 441, {});
    ASSERT_DOUBLE_EQ(math.getPpqPosition(), 8.0);
    math.advance(441);
    const double own = math.getPpqPosition();
    ASSERT_NEAR(own, 8.02, 1e-12);

    struct Case
    {
        double hostOffset;
        bool taken;
    };
    // Offsets of magnitude below 0.001 quarter are ignored and 0.002 is taken. With a zero offset
    // both outcomes give the same expected value.
    for (const auto& c : {Case{0.0005, false}, Case{-0.0009, false}, Case{0.002, true}, Case{0.0, true}})
    {
        SCOPED_TRACE(c.hostOffset);
        const double before = math.getPpqPosition();
        math.updateFromPlayHead(playingAt(before + c.hostOffset), 441, {});
        EXPECT_DOUBLE_EQ(math.getPpqPosition(), c.taken ? before + c.hostOffset : before);
    }
}

TEST_F(AudioMathTest, StoppedTransportKeepsItsOwnCount)
{
    PositionInfo stopped;
    stopped.setBpm(120.0);
    stopped.setPpqPosition(50.0);
    // A stopped host's ppq is not taken: the position stays at 0. Only advance moves it, by 441
    // samples, which is 0.02 quarters.
    math.updateFromPlayHead(stopped, 441, {});
    EXPECT_FALSE(math.isPlaying());
    EXPECT_DOUBLE_EQ(math.getPpqPosition(), 0.0);
    math.advance(441);
    math.updateFromPlayHead(stopped, 441, {});
    EXPECT_NEAR(math.getPpqPosition(), 0.02, 1e-12);
}

TEST_F(AudioMathTest, PlaybackStartBackFillsSixteenMillisecondsOfPast)
{
    math.updateFromPlayHead(playingAt(4.0), 256, {});
    const auto& ring = math.getPositionRing();
    // The same step applies backwards into the filled past (negative k) and forwards through the
    // block and its prediction.
    const double step = perSample();
    // ceil(0.016 * 44100) = 706 samples before the start read as a continuous past.
    for (int k : {0, 1, 300, 706})
        EXPECT_NEAR(ring.at(-k), 4.0 - k * step, 1e-12) << k;
    // The block itself and the prediction of the next one.
    for (int i : {1, 255, 256, 511})
        EXPECT_NEAR(ring.at(i), 4.0 + i * step, 1e-12) << i;
}

// Blocks of 300 and 512 samples run past the ring's end: each block's 2n positions wrap around it, and
// are the division's (k / 2n) × span, exactly so for a power of two.
TEST_F(AudioMathTest, BlockPositionsRunOnAcrossTheRingsEnd)
{
    const auto& ring = math.getPositionRing();
    int written = 0;
    // Writing twice the ring's size makes the blocks wrap around its end at least once.
    for (int block = 0; written < 2 * ring.size(); ++block)
    {
        // Alternating 300 and 512 keeps block starts from lining up with the ring's end.
        const int n = block % 2 == 0 ? 300 : 512;
        math.updateFromPlayHead(playingAt(math.getPpqPosition()), n, {});
        const double ppq = math.getPpqPosition();
        // The span is taken as a difference of two positions, so it carries the rounding of adding
        // to ppq. The exact comparison for n = 512 expects this rounded span.
        const double span = (ppq + 2 * n * perSample()) - ppq;
        for (int k = 0; k < 2 * n; ++k)
        {
            const double expected = ppq + (static_cast<double>(k) / (2 * n)) * span;
            if (n == 512)
                ASSERT_EQ(ring.at(k), expected) << block << " " << k;
            else
                ASSERT_NEAR(ring.at(k), expected, 1e-15 * expected) << block << " " << k;
        }
        math.advance(n);
        written += n;
    }
}

TEST_F(AudioMathTest, AdvanceMovesPositionAndSegmentStartTogether)
{
    math.updateFromPlayHead(playingAt(1.0), 512, {});
    const auto& ring = math.getPositionRing();
    // Sample 100 of the block is read before advancing. After advance(100) it is expected as the
    // ring's new origin at(0).
    const double atSample100 = ring.at(100);
    math.advance(100);
    EXPECT_DOUBLE_EQ(ring.at(0), atSample100);
    EXPECT_NEAR(math.getPpqPosition(), atSample100, 1e-12);
    // A negative advance moves back by the same amount, returning to the block's start at 1.0.
    math.advance(-100);
    EXPECT_NEAR(math.getPpqPosition(), 1.0, 1e-12);
}

TEST_F(AudioMathTest, EmptyBlockWritesThePositionAndMovesNothing)
{
    // A zero-sample block still writes its position into slot 0 and leaves the write index at 0.
    math.updateFromPlayHead(playingAt(2.0), 0, {});
    const auto& ring = math.getPositionRing();
    EXPECT_EQ(ring.writeIndex, 0);
    EXPECT_DOUBLE_EQ(ring.positions[0], 2.0);
}

TEST_F(AudioMathTest, ResetLeavesAContinuousPastBeforeZero)
{
    math.updateFromPlayHead(playingAt(9.0), 512, {});
    // A reset returns the position to 0. Position 706 samples back is expected at -706 steps, so
    // the past continues linearly below zero.
    math.resetPositionHistory();
    EXPECT_DOUBLE_EQ(math.getPpqPosition(), 0.0);
    EXPECT_NEAR(math.getPositionRing().at(-706), -706 * perSample(), 1e-12);
}

TEST_F(AudioMathTest, OnlyANewSampleRateIsAnnounced)
{
    RateCounter listener;
    math.addSamplerateListener(listener);
    // The fixture already prepared 44100 before the listener was added, so this call and the
    // block-size change announce nothing. A rate of 0 is ignored and keeps 48000, as the inverse
    // rate shows.
    math.prepare(512, 44100.0);
    math.prepare(1024, 44100.0);
    EXPECT_GE(math.getPositionRing().size(), 706 + 3 * 4096);
    math.prepare(1024, 48000.0);
    math.prepare(1024, 0.0);
    EXPECT_EQ(listener.rates, (std::vector<double>{44100.0, 48000.0}));
    EXPECT_FLOAT_EQ(math.getInverseSampleRateF(), 1.0f / 48000.0f);
}

// Entry k is floor((2^((k + 0.5) / 65536) − 1) × 2^23), capped at 2^23 − 1. For k = 0:
// 2^(0.5/65536) − 1 ≈ 5.29e-6, and × 8388608 ≈ 44.4, so 44. The table rises monotonically.
TEST(AudioMathInitialState, HoldsTheMantissaTableTheSeededGeneratorsAndThirtyTwoVoices)
{
    ServiceProvider provider;
    const AudioMath math(provider);
    EXPECT_DOUBLE_EQ(math.getSampleRate(), 1.0);
    EXPECT_FLOAT_EQ(math.getInverseSampleRateF(), 1.0f);
    EXPECT_FALSE(math.isPlaying());
    EXPECT_DOUBLE_EQ(math.getBpm(), 120.0);
    EXPECT_EQ(math.getPolyphony(), 32);

    const auto& table = math.getMantissaTable();
    ASSERT_EQ(table.size(), 65536u);
    for (const std::uint32_t k : {0u, 1u, 12345u, 32768u, 65534u, 65535u})
    {
        const double power = std::exp2((k + 0.5) / 65536.0);
        EXPECT_EQ(table[k],
                  std::min<std::uint32_t>(static_cast<std::uint32_t>((power - 1.0) * 8388608.0), 8388607u))
            << k;
    }
    EXPECT_EQ(table[0], 44u);
    EXPECT_EQ(table[65535], 8388519u);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));

    // One draw of the minimal-standard generator from a time seed: never 0, both fields alike.
    const auto state = math.getRandomState();
    // The state must lie strictly between 0 and 2^31 − 1.
    EXPECT_EQ(state[0], state[1]);
    EXPECT_GT(state[0], 0u);
    EXPECT_LT(state[0], 2147483647u);
}

TEST(AudioMathInitialState, TakesTheMasterPolyphonyPreferenceOnlyWhenItIsAPositiveInt)
{
    struct Case
    {
        const char* stored;
        int polyphony;
    };
    // Preferences written here go to a memory store that lives only as long as the scope.
    ScopedPreferenceStore scope(std::make_shared<MemoryPreferenceStore>());
    ServiceProvider provider;
    provider.addService(ServiceDomain::shared, std::make_unique<Preferences>(&provider, "test.polyphony"));
    const auto& preferences = provider.getService<Preferences>(ServiceDomain::shared);
    // Only unsigned decimal digits within int range are accepted, and leading zeros are allowed,
    // so "0128" gives 128. Empty, zero, signed, spaced, fractional, trailing-text and 2^31 values
    // all fall back to 32.
    for (const auto& c : {Case{"", 32}, Case{"8", 8}, Case{"0128", 128}, Case{"2147483647", 2147483647},
                          Case{"2147483648", 32}, Case{"0", 32}, Case{"-4", 32}, Case{"+4", 32},
                          Case{"12 voices", 32}, Case{"1.5", 32}, Case{" 16", 32}})
    {
        ASSERT_TRUE(preferences.write(PreferenceKeys::MasterPolyphony, c.stored).wasOk());
        // A new AudioMath is constructed for each case, reading the value just written.
        EXPECT_EQ(AudioMath(provider, &preferences).getPolyphony(), c.polyphony) << '"' << c.stored << '"';
    }
}
