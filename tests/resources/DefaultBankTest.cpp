#include "audio/AudioMathInstance.h"
#include "audio/ToneTovrel.h"
#include "document/FxpDocumentLocator.h"
#include "document/FxpHeader.h"
#include "document/TransmitterFixture.h"
#include "resources/EmbeddedResources.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace
{
using Defs::WaveId;

EmbeddedResource const& bank()
{
    return EmbeddedResources::VstBank_fxb;
}

// What a new plugin instance loads first: the bank's document, from the end of its header on.
PluginStateLoader::Request defaultRequest()
{
    PluginStateLoader::Request request;
    request.data = bank().data + FxpHeader::size;
    request.size = bank().size - static_cast<int>(FxpHeader::size);
    request.requester = LoadingRequester::Default;
    return request;
}

// A document service that, as at the construction of an instance, loads the default bank into the
// live document.
class DefaultBankTest : public TransmitterFixture
{
protected:
    DefaultBankTest()
    {
        result = instanceTransmitter.loadInitialDocument();
        instanceTransmitter.completeLoad(result);
    }

    TovrelStateTransmitter instanceTransmitter{services.get(), factory, defaultRequest()};
    PluginStateLoader::Result result;
};

// The gain over one cycle of a loaded wave: the modulation voice, wired to the live document as the
// processor wires it, processes a constant signal of 1.
class DefaultBankPlayback : public DefaultBankTest
{
protected:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 480;
    // A quarter note at 120 bpm: one cycle at the bank's loop length.
    static constexpr int cycle = 24000;

    DefaultBankPlayback()
    {
        input.setConstant(1.0f, 1.0f);
        mix.setConstant(live.mix.getValue());
        bandFrequency.setConstant(live.bandFrequency.getValue());
    }

    void select(WaveId wave) { voice.setWave(live.waveDatas[wave], live.oneShotEndPhase[wave]); }

    // The host plays from the start of a bar, so that each cycle starts on the beat.
    std::vector<float> playCycleHostSynced()
    {
        std::vector<float> gains;
        for (int start = 0; start < cycle; start += blockSize)
        {
            juce::AudioPlayHead::PositionInfo info;
            info.setIsPlaying(true);
            info.setBpm(120.0);
            info.setPpqPosition(start * 2.0 / sampleRate);
            instance.math.updateFromPlayHead(info, blockSize, {});
            renderInto(gains);
        }
        return gains;
    }

    std::vector<float> play(int numSamples)
    {
        std::vector<float> gains;
        for (int done = 0; done < numSamples; done += blockSize)
            renderInto(gains);
        return gains;
    }

    AudioMathInstance instance{sampleRate};
    Port<512, 2> input;
    Port<512, 1> modulation;
    Port<512, 1> mix;
    Port<512, 1> bandFrequency;
    Port<512, 2> output;
    ToneTovrel voice{instance.provider,
                     {live.oscillatorQuality, input, modulation, mix, bandFrequency, output, live.loopLength,
                      live.speedType, live.triggerSmoothing, live.bandOn, live.bandSolo,
                      live.triggerIndicator, live.waveDatas[WaveId::Wave1],
                      live.oneShotEndPhase[WaveId::Wave1]}};

private:
    void renderInto(std::vector<float>& gains)
    {
        voice.process(blockSize);
        gains.insert(gains.end(), output.left, output.left + blockSize);
    }
};

float gainAt(std::vector<float> const& gains, double phase)
{
    return gains[static_cast<std::size_t>(phase * static_cast<double>(gains.size()))];
}

float lowestBetween(std::vector<float> const& gains, double from, double to)
{
    auto const size = static_cast<double>(gains.size());
    return *std::min_element(gains.begin() + static_cast<std::ptrdiff_t>(from * size),
                             gains.begin() + static_cast<std::ptrdiff_t>(to * size));
}

int crossingsOfHalfGain(std::vector<float> const& gains)
{
    int crossings = 0;
    for (std::size_t i = 1; i < gains.size(); ++i)
        crossings += (gains[i - 1] < 0.5f) != (gains[i] < 0.5f) ? 1 : 0;
    return crossings;
}
} // namespace

TEST(DefaultBank, IsABankFileAroundOneDocumentInTheHostsFormat)
{
    auto const* bytes = reinterpret_cast<unsigned char const*>(bank().data);
    auto const size = static_cast<std::size_t>(bank().size);
    auto const found =
        FxpDocumentLocator::locate(bytes, size, DocumentConverterWrapper<DocumentConverter>::getShared());

    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->offset, FxpHeader::size);
    EXPECT_EQ(found->size, size - FxpHeader::size);
    auto const header = FxpHeader::create(static_cast<std::uint32_t>(found->size));
    EXPECT_EQ(std::memcmp(bytes, header.getData(), FxpHeader::size), 0);
    EXPECT_EQ(std::memcmp(bytes + FxpHeader::size, "#zip#\0", 6), 0);
}

TEST_F(DefaultBankTest, LoadsWithoutErrorsOrRepairsIntoSixteenDrawnWaves)
{
    ASSERT_TRUE(result.success);
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.joinIntoString("\n");
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.joinIntoString("\n");
    EXPECT_EQ(live.metaData.version.getValue(), PluginState::currentVersion);

    for (int index = 0; index < 16; ++index)
    {
        SCOPED_TRACE(index);
        auto const wave = static_cast<WaveId>(index);
        auto const& points = live.waves[wave].getPoints();
        EXPECT_GE(points.size(), 2u);
        EXPECT_LE(points.size(), 10u);
        for (auto const& point : points)
        {
            EXPECT_TRUE(point->x >= 0 && point->x <= 8192) << point->x;
            EXPECT_TRUE(point->y >= -1.0f && point->y <= 1.0f) << point->y;
            EXPECT_TRUE(point->factor >= WavePoint::soft && point->factor <= WavePoint::hard)
                << point->factor;
        }
        // A new document holds 0 here, which would cut every one-shot short.
        EXPECT_EQ(live.oneShotEndPhase[wave].getValue(), PluginState::getDefaultOneShotEndPhase(wave));
    }
}

TEST_F(DefaultBankPlayback, EveryWaveDucksOnTheBeatAsItsNameSays)
{
    enum class Shape
    {
        // Ducks on the beat and is back at full gain within the first half of the loop.
        chain,
        // Ducks on the beat and stays down for most of the loop, as a sub-bass needs.
        longChain,
        // Ducks on the beat, then swells up into the next one.
        reverse,
        // Opens and closes more than once per loop.
        gate
    };
    struct Case
    {
        WaveId wave;
        Shape shape;
    };
    static constexpr std::array<Case, 16> cases{{
        {WaveId::Wave1, Shape::chain},
        {WaveId::Wave2, Shape::chain},
        {WaveId::Wave3, Shape::chain},
        {WaveId::Wave4, Shape::chain},
        {WaveId::Wave5, Shape::chain},
        {WaveId::Wave6, Shape::chain},
        {WaveId::Wave7, Shape::chain},
        {WaveId::Wave8, Shape::chain},
        {WaveId::Wave9, Shape::longChain},
        {WaveId::Wave10, Shape::longChain},
        {WaveId::Wave11, Shape::chain},
        {WaveId::Wave12, Shape::chain},
        {WaveId::Wave13, Shape::reverse},
        {WaveId::Wave14, Shape::reverse},
        {WaveId::Wave15, Shape::gate},
        {WaveId::Wave16, Shape::gate},
    }};

    for (auto const& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.wave) + 1);
        select(c.wave);
        auto const gains = playCycleHostSynced();

        EXPECT_LE(lowestBetween(gains, 0.0, 0.05), 0.5f);
        EXPECT_GE(*std::max_element(gains.begin(), gains.end()), 0.99f);
        // The oscillator's interpolation overshoots sharp corners by a fraction of a decibel at most.
        EXPECT_LE(*std::max_element(gains.begin(), gains.end()), 1.01f);
        switch (c.shape)
        {
        case Shape::chain:
            EXPECT_GE(lowestBetween(gains, 0.5, 1.0), 0.95f);
            break;
        case Shape::longChain:
            EXPECT_LT(gainAt(gains, 0.4), 0.9f);
            EXPECT_GE(lowestBetween(gains, 0.8, 1.0), 0.95f);
            break;
        case Shape::reverse:
            EXPECT_LT(gainAt(gains, 0.25), gainAt(gains, 0.5));
            EXPECT_LT(gainAt(gains, 0.5), gainAt(gains, 0.75));
            EXPECT_LT(gainAt(gains, 0.75), gainAt(gains, 0.97));
            EXPECT_LT(gainAt(gains, 0.5), 0.5f);
            break;
        case Shape::gate:
            EXPECT_GE(crossingsOfHalfGain(gains), 4);
            break;
        }
    }
}

TEST_F(DefaultBankPlayback, EveryOneShotLeavesTheSignalAtFullGain)
{
    live.speedType.getModifier().setValue(OscControllerBeatRetriggeredSpeedType::MidiOneShot,
                                          StateUpdateContext{});
    for (int index = 0; index < 16; ++index)
    {
        SCOPED_TRACE(index + 1);
        select(static_cast<WaveId>(index));
        voice.noteOn({});
        auto const gains = play(cycle * 5 / 4);

        EXPECT_LE(*std::min_element(gains.begin(), gains.end()), 0.5f);
        EXPECT_EQ(gains.back(), 1.0f);
    }
}
