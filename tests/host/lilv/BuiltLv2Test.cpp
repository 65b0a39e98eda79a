#include "BuiltLv2.h"

#include <cmath>
#include <limits>

using namespace BuiltLv2Signal;

TEST_F(BuiltLv2, DucksOncePerQuarterNoteFromASinglePositionMessage)
{
    for (bool withBeat : {false, true})
    {
        SCOPED_TRACE(withBeat ? "with time:beat" : "as jalv and Ardour send it");
        ASSERT_TRUE(host.instantiate());
        gain.clear();
        host.sendPosition({0, 1.0f, 0.0, 120.0f, withBeat});
        render(8 * beat + beat / 2);
        expectDucks(0, 8, beat);

        // Stopped in the middle of a beat: no duck comes any more.
        host.sendPosition({8 * beat + beat / 2, 0.0f, 8.5, 120.0f, withBeat});
        const auto stoppedAt = gain.size();
        render(4 * beat);
        EXPECT_GT(*std::min_element(gain.begin() + static_cast<std::ptrdiff_t>(stoppedAt), gain.end()), 0.9f);
    }
}

TEST_F(BuiltLv2, StartingInTheMiddleOfTheSongDucksOnItsBeats)
{
    // Half a beat before beat 8, as a host sends it when its transport starts there.
    host.sendPosition({7 * beat + beat / 2, 1.0f, 7.5, 120.0f});
    render(4 * beat);
    expectDucks(beat / 2, 3, beat);
}

TEST_F(BuiltLv2, ATempoChangeInALaterMessageChangesThePeriod)
{
    host.sendPosition({0, 1.0f, 0.0, 120.0f});
    render(4 * beat);
    host.sendPosition({4 * beat, 1.0f, 4.0, 90.0f});
    render(4 * 32000);
    expectDucks(4 * beat, 4, 32000);
}

TEST_F(BuiltLv2, TellsItsValuesAfterInstantiationAndAfterARestore)
{
    std::vector<std::string> all;
    for (int i = 0; i < 12; ++i)
        all.push_back(parameterUri(i));
    auto told = toldValues(all);
    EXPECT_EQ(told.size(), 12u);
    EXPECT_FLOAT_EQ(told[mix], 1.0f);
    EXPECT_FLOAT_EQ(told[loopLength], 1.0f / 3.0f) << "a quarter note: step 1 of 0, 1/3, 2/3, 1";

    host.sendParameter(mix, 0.5f);
    toldValues({});
    const auto state = host.saveState();
    ASSERT_NE(state, nullptr);

    ASSERT_TRUE(host.instantiate());
    toldValues(all);
    host.restoreState(state);
    told = toldValues({mix});
    EXPECT_EQ(told.size(), 12u) << "every value, also the unchanged ones";
    EXPECT_FLOAT_EQ(told[mix], 0.5f);
}

TEST_F(BuiltLv2, APatchSetOfTheUsedWaveChangesTheOutput)
{
    host.sendPosition({0, 1.0f, 0.0, 120.0f});
    render(2 * beat);
    host.sendParameter(usedWave, 7.0f / 15.0f);
    render(2 * beat);
    float largest = 0.0f;
    for (int i = 0; i < beat; ++i)
        largest = std::max(largest, std::abs(gain[static_cast<std::size_t>(beat + i)] -
                                             gain[static_cast<std::size_t>(3 * beat + i)]));
    EXPECT_GT(largest, 0.1f) << "the eighth wave ducks unlike the first";
}

// Audacity 3.2 passes its block lengths as atom:Int options 8 bytes wide; JUCE's wrapper took only 4.
TEST(BuiltLv2Options, InstantiatesAndDucksWithBlockLengthsOfFourOrEightBytes)
{
    for (auto const bytes : {LilvHost::IntegerOptionBytes::four, LilvHost::IntegerOptionBytes::eight})
    {
        SCOPED_TRACE(bytes == LilvHost::IntegerOptionBytes::four ? "4 bytes" : "8 bytes");
        LilvHost host{TOVREL_LV2_BUNDLE, TOVREL_LV2_URI, sampleRate, blockSize, bytes};
        ASSERT_TRUE(host.hasPlugin());
        ASSERT_TRUE(host.instantiate());
        host.sendPosition({0, 1.0f, 0.0, 120.0f});
        auto const output = host.run(std::vector<float>(blockSize, level));
        ASSERT_EQ(output.size(), static_cast<std::size_t>(blockSize));
        EXPECT_LT(output[480] / level, 0.2f) << "ducked on the first beat";
    }
}

// JUCE's LV2 wrapper hands a patch:Set's float to the parameter as it came. Whatever a host sends, the sound
// stays finite and no louder than a constant input (as every value in 0..1 keeps it), and the plugin tells
// the value it took in place of the one sent: the nearer end of 0..1, or for NaN the value it had.
TEST_F(BuiltLv2, PatchSetValuesOutsideZeroToOneAreTakenWithinIt)
{
    struct Case
    {
        float sent;
        float taken;
    };
    const auto infinity = std::numeric_limits<float>::infinity();
    const Case cases[]{{std::numeric_limits<float>::quiet_NaN(), 0.5f},
                       {infinity, 1.0f},
                       {-infinity, 0.0f},
                       {-1.0f, 0.0f},
                       {2.0f, 1.0f},
                       {1.0e30f, 1.0f}};
    toldValues({parameterUri(11)});
    for (int index = 0; index < 12; ++index)
        for (const auto& c : cases)
        {
            const auto uri = parameterUri(index);
            SCOPED_TRACE(uri + " set to " + std::to_string(c.sent));
            host.sendParameter(uri, 0.5f);
            host.sendParameter(uri, c.sent);
            gain.clear();
            render(blockSize * 8);
            for (float g : gain)
                ASSERT_TRUE(std::isfinite(g) && std::abs(g) <= 1.0f + 1e-5f) << g;
            auto told = toldValues({uri});
            ASSERT_EQ(told.count(uri), 1u);
            EXPECT_FLOAT_EQ(told[uri], c.taken);
        }
}

// A host may send a tempo or a beat that is no number. While it lasts the sound stays finite and no louder
// than a constant input; once the host sends a sane position again (jalv and Ardour send one when their
// transport changes, then leave the plugin to count on), the plugin ducks on its beats.
TEST_F(BuiltLv2, AHostileTempoOrBeatKeepsTheSoundFiniteAndDucksOnTheBeatAfterwards)
{
    struct Case
    {
        const char* name;
        float bpm;
        double beat;
        bool withBeat;
        int blocks; // how long the hostile position is sent, once per block
    };
    const auto infinity = std::numeric_limits<float>::infinity();
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[]{{"tempo +inf once, as jalv and Ardour send it", infinity, 0.0, false, 1},
                       {"tempo +inf once, with time:beat", infinity, 0.0, true, 1},
                       {"tempo -inf", -infinity, 0.0, false, 1},
                       {"tempo NaN", nan, 0.0, false, 1},
                       {"tempo 3e38", 3.0e38f, 0.0, false, 8},
                       {"time:beat +inf", 120.0f, infinity, true, 8},
                       {"time:beat -inf", 120.0f, -infinity, true, 8},
                       {"time:beat NaN", 120.0f, nan, true, 8},
                       {"time:beat 1e300", 120.0f, 1.0e300, true, 8}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(host.instantiate());
        gain.clear();
        for (int b = 0; b < c.blocks; ++b)
        {
            host.sendPosition({b * blockSize, 1.0f, c.beat, c.bpm, c.withBeat});
            render(blockSize);
        }
        const int frame = c.blocks * blockSize;
        host.sendPosition({frame, 1.0f, static_cast<double>(frame) / beat, 120.0f, c.withBeat});
        render(5 * beat - frame);
        EXPECT_EQ(std::count_if(gain.begin(), gain.end(),
                                [](float g) { return !(std::isfinite(g) && std::abs(g) <= 1.0f + 1e-5f); }),
                  0)
            << "samples of " << gain.size() << " not finite or louder than the input";
        expectDucks(beat, 4, beat);
    }
}
