/*
 * Tests PositionCarrier, whose take passes a host position message on and, when a later call
 * brings none, returns that position carried forward by the samples counted since. Each take gets
 * the position at the start of a block plus that block's length, so the length given with one call
 * moves the position returned by the next. The tests check the tempo and time-signature arithmetic
 * for ppq, bar start and bar count, replacement by a new message, that a stop is not carried,
 * clear, messages without ppq, and int64 values too large to carry.
 */
#include "audio/PositionCarrier.h"

#include <gtest/gtest.h>

#include <limits>

namespace position_carrier_test
{
namespace
{
using PositionInfo = juce::AudioPlayHead::PositionInfo;
using Position = PositionCarrier::Position;

constexpr double sampleRate = 48000.0;

// What an LV2 host sends when its transport starts or changes, as JUCE's wrapper reads it.
PositionInfo message(bool playing, double bpm, double ppq, juce::int64 frame, int numerator = 4,
                     int denominator = 4)
{
    PositionInfo info;
    info.setIsPlaying(playing);
    info.setBpm(bpm);
    info.setPpqPosition(ppq);
    info.setTimeInSamples(frame);
    info.setTimeInSeconds(static_cast<double>(frame) / sampleRate);
    info.setTimeSignature(juce::AudioPlayHead::TimeSignature{numerator, denominator});
    // A bar holds 4 × numerator / denominator quarter notes, e.g. 3 in 6/8.
    info.setBarCount(static_cast<juce::int64>(ppq / (4.0 * numerator / denominator)));
    return info;
}
} // namespace

TEST(PositionCarrier, CarriesAPlayingPositionOnByTheSamplesProcessedSince)
{
    PositionCarrier carrier;
    // The 12000 samples given here count toward the next take.
    const auto first = carrier.take(message(true, 120.0, 3.5, 1000), 12000, sampleRate);
    ASSERT_TRUE(first.hasValue());
    EXPECT_EQ(*first->getPpqPosition(), 3.5) << "a message is passed on as it is";

    // 24000 more, 36000 since the message.
    carrier.take({}, 24000, sampleRate);
    // The 512 samples of this call are not yet counted.
    const auto carried = carrier.take({}, 512, sampleRate);
    ASSERT_TRUE(carried.hasValue());
    EXPECT_TRUE(carried->getIsPlaying());
    EXPECT_EQ(*carried->getTimeInSamples(), 1000 + 36000);
    EXPECT_DOUBLE_EQ(*carried->getTimeInSeconds(), 37000.0 / sampleRate);
    // 36000 samples are 0.75 s, which at 120 bpm is 1.5 quarters: 3.5 + 1.5 = 5.0, so in 4/4 the
    // last bar began at 4.0 and one bar is complete.
    EXPECT_DOUBLE_EQ(*carried->getPpqPosition(), 3.5 + 36000.0 / sampleRate * 2.0);
    EXPECT_EQ(*carried->getBpm(), 120.0);
    EXPECT_DOUBLE_EQ(*carried->getPpqPositionOfLastBarStart(), 4.0);
    EXPECT_EQ(*carried->getBarCount(), 1);
}

TEST(PositionCarrier, BarsFollowTheTimeSignature)
{
    PositionCarrier carrier;
    // 6/8: a bar of three quarter notes; at 60 bpm a quarter note lasts a second.
    carrier.take(message(true, 60.0, 2.0, 0, 6, 8), 0, sampleRate);
    const auto carried = carrier.take({}, 0, sampleRate);
    EXPECT_DOUBLE_EQ(*carried->getPpqPositionOfLastBarStart(), 0.0);
    // Four seconds at 60 bpm are four quarters: 2 + 4 = 6, the start of a bar after two complete
    // bars.
    carrier.take({}, static_cast<int>(4 * sampleRate), sampleRate);
    const auto later = carrier.take({}, 0, sampleRate);
    EXPECT_DOUBLE_EQ(*later->getPpqPosition(), 6.0);
    EXPECT_DOUBLE_EQ(*later->getPpqPositionOfLastBarStart(), 6.0);
    EXPECT_EQ(*later->getBarCount(), 2);
}

TEST(PositionCarrier, AMessageReplacesTheCarriedPositionAndAStopIsNotCarried)
{
    PositionCarrier carrier;
    carrier.take(message(true, 120.0, 0.0, 0), 48000, sampleRate);
    // The second message's 90 bpm and ppq 8 replace what was carried; its 48000 samples, one
    // second, add 1.5 quarters.
    carrier.take(message(true, 90.0, 8.0, 96000), 48000, sampleRate);
    const auto carried = carrier.take({}, 512, sampleRate);
    EXPECT_EQ(*carried->getBpm(), 90.0);
    EXPECT_DOUBLE_EQ(*carried->getPpqPosition(), 8.0 + 1.5);

    // The stop message itself is still returned.
    const auto stopped = carrier.take(message(false, 90.0, 9.5, 144000), 512, sampleRate);
    ASSERT_TRUE(stopped.hasValue());
    EXPECT_FALSE(stopped->getIsPlaying());
    EXPECT_FALSE(carrier.take({}, 512, sampleRate).hasValue()) << "a stopped host sends no position";
}

TEST(PositionCarrier, ClearDropsTheCarriedPosition)
{
    PositionCarrier carrier;
    carrier.take(message(true, 120.0, 0.0, 0), 512, sampleRate);
    carrier.clear();
    EXPECT_FALSE(carrier.take({}, 512, sampleRate).hasValue());
    // A second empty take shows the carrier stays empty.
    EXPECT_FALSE(carrier.take({}, 512, sampleRate).hasValue());
}

// JUCE's LV2 wrapper reads the musical position only from time:beat, which jalv and Ardour do not send.
TEST(PositionCarrier, APositionWithoutABeatCountsFromTheFrameOrContinuesTheCarriedOne)
{
    auto withoutBeat = [](double bpm, juce::int64 frame)
    {
        auto info = message(true, bpm, 0.0, frame);
        info.setPpqPosition({});
        return info;
    };
    PositionCarrier carrier;
    // 96000 frames at 48 kHz, with the 24000 samples counting toward the next take.
    const auto started = carrier.take(withoutBeat(120.0, 96000), 24000, sampleRate);
    EXPECT_DOUBLE_EQ(*started->getPpqPosition(), 4.0) << "two seconds at 120 bpm";
    EXPECT_DOUBLE_EQ(*started->getPpqPositionOfLastBarStart(), 4.0);
    // 24000 samples later: 4 + 0.5 s × 2 = 5.0.
    EXPECT_DOUBLE_EQ(*carrier.take({}, 512, sampleRate)->getPpqPosition(), 5.0);

    // Frame 96000 + 24512 equals the carried frame after 24000 + 512 samples, so only the tempo
    // changes.
    const auto faster = carrier.take(withoutBeat(90.0, 96000 + 24512), 48000, sampleRate);
    EXPECT_DOUBLE_EQ(*faster->getPpqPosition(), 4.0 + 24512.0 / sampleRate * 2.0)
        << "a tempo change where the carried position stands continues it";
    // 48000 samples at 90 bpm add 1.5 quarters.
    EXPECT_DOUBLE_EQ(*carrier.take({}, 0, sampleRate)->getPpqPosition(), *faster->getPpqPosition() + 1.5);

    // Frame 48000 disagrees with the carried frame, so ppq is counted again: one second at 90 bpm.
    EXPECT_DOUBLE_EQ(*carrier.take(withoutBeat(90.0, 48000), 0, sampleRate)->getPpqPosition(), 1.5)
        << "a jump counts from the frame again";
}

TEST(PositionCarrier, KeepsWhatTheHostLeftOut)
{
    PositionCarrier carrier;
    PositionInfo bare;
    bare.setIsPlaying(true);
    // Half a second follows; ppq 1.0 after it means 2 quarters per second, i.e. 120 bpm, counting
    // from 0.
    carrier.take(bare, 24000, sampleRate);
    const auto carried = carrier.take({}, 512, sampleRate);
    ASSERT_TRUE(carried.hasValue());
    EXPECT_TRUE(carried->getIsPlaying());
    EXPECT_DOUBLE_EQ(*carried->getPpqPosition(), 1.0) << "from the start, at the tempo taken for none";
    // Fields the message lacked stay absent instead of being filled in.
    EXPECT_FALSE(carried->getTimeInSamples().hasValue());
    EXPECT_FALSE(carried->getBpm().hasValue());
}
// An LV2 host may send any int64 as time:frame or time:bar; carried on, the largest overflowed.
TEST(PositionCarrier, AFrameOrBarCountTooLargeToCarryOnCountsAsNoneGiven)
{
    for (auto const huge : {std::numeric_limits<juce::int64>::max(), std::numeric_limits<juce::int64>::min()})
    {
        auto info = message(true, 120.0, 0.0, 0);
        info.setTimeInSamples(huge);
        info.setBarCount(huge);
        PositionCarrier carrier;
        // Both extremes are dropped from the position passed on, for frame and bar count alike.
        const auto taken = carrier.take(info, 512, sampleRate);
        EXPECT_FALSE(taken->getTimeInSamples().hasValue()) << huge;
        EXPECT_FALSE(taken->getBarCount().hasValue()) << huge;

        info.setPpqPosition({});
        // Without ppq or frame this message continues the beat from ppq 0 of the first take; with
        // its own 512, 1024 samples count before the final take.
        carrier.take(info, 512, sampleRate);
        const auto carried = carrier.take({}, 96000, sampleRate);
        EXPECT_DOUBLE_EQ(*carried->getPpqPosition(), 1024.0 / sampleRate * 2.0)
            << "continues the carried beat";
        EXPECT_FALSE(carried->getBarCount().hasValue()) << huge;
    }
}

// A bar a vanishing fraction of a quarter note long: its count outgrows any int64.
TEST(PositionCarrier, BarsTooManyToCountLeaveTheBarCountOut)
{
    // A 1/INT_MAX signature makes a bar 4 / INT_MAX quarters, so 1e15 quarters are about 5.4e23
    // bars, beyond int64's roughly 9.2e18.
    auto info = message(true, 120.0, 1.0e15, 0);
    info.setTimeSignature(juce::AudioPlayHead::TimeSignature{1, std::numeric_limits<int>::max()});
    info.setPpqPositionOfLastBarStart(0.0);
    info.setBarCount(0);
    PositionCarrier carrier;
    carrier.take(info, 48000, sampleRate);
    const auto carried = carrier.take({}, 512, sampleRate);
    // 48000 samples at 120 bpm add 2 quarters.
    EXPECT_DOUBLE_EQ(*carried->getPpqPosition(), 1.0e15 + 2.0);
    EXPECT_FALSE(carried->getBarCount().hasValue());
}
} // namespace position_carrier_test
