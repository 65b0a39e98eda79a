#include "AudioMathInstance.h"
#include "TestWave.h"
#include "audio/ToneTovrel.h"
#include "audio/WaveProcessor.h"
#include "document/DocumentServices.h"
#include "document/PluginState.h"

#include <gtest/gtest.h>

namespace
{
using Defs::WaveId;

// The voice and the wave processor wired to a real plugin document, as the product processor wires
// them to the audio-side document.
class VoiceOnDocumentTest : public ::testing::Test
{
protected:
    VoiceOnDocumentTest()
    {
        mix.setConstant(1.0f);
        input.setConstant(1.0f, 1.0f);
        WaveStateModel::Data::createFrom(state.waves[WaveId::Wave4], duckingPoints(), StateUpdateContext{});
        voice.setWave(state.waveDatas[WaveId::Wave4], state.oneShotEndPhase[WaveId::Wave4]);
    }

    // Renders one segment after the block loop's wave update.
    void renderBlock(int numSamples)
    {
        waveProcessor.update();
        voice.process(numSamples);
    }

    DocumentServices services;
    PluginState state{services.get()};
    AudioMathInstance instance{48000.0};
    Port<512, 2> input;
    Port<512, 1> modulation;
    Port<512, 1> mix;
    Port<512, 1> bandFrequency;
    Port<512, 2> output;
    WaveProcessor waveProcessor{instance.provider, std::make_unique<WaveSet>(state.waves, state.waveDatas)};
    ToneTovrel voice{instance.provider,
                     {state.oscillatorQuality, input, modulation, mix, bandFrequency, output,
                      state.loopLength, state.speedType, state.triggerSmoothing, state.bandOn, state.bandSolo,
                      state.triggerIndicator, state.waveDatas[WaveId::Wave1],
                      state.oneShotEndPhase[WaveId::Wave1]}};
};
} // namespace

TEST_F(VoiceOnDocumentTest, PlaysTheUsedWaveOfTheDocument)
{
    const TestWave expected(duckingPoints());
    renderBlock(512);
    ASSERT_TRUE(modulation.varying);
    // Host-synced at 120 bpm from position 0: a quarter note per cycle.
    for (int i = 0; i < 512; ++i)
        ASSERT_NEAR(modulation.samples[i], expected.valueAt(i * 2.0 / 48000.0), 1e-5f) << i;
}

TEST_F(VoiceOnDocumentTest, FollowsTheDocumentsSettings)
{
    state.speedType.getModifier().setValue(OscControllerBeatRetriggeredSpeedType::AudioOneShot,
                                           StateUpdateContext{});
    renderBlock(512);
    EXPECT_TRUE(voice.getOscillator().isOneShot());
    EXPECT_EQ(voice.smoothingLatency(), 288);
    state.triggerSmoothing.getModifier().setValue(false, StateUpdateContext{});
    EXPECT_EQ(voice.smoothingLatency(), 0);
    voice.noteOn({});
    EXPECT_TRUE(state.triggerIndicator.getValue());
}

TEST_F(VoiceOnDocumentTest, WaveTablesSwappedInByALoadAreHeardAtTheNextSegment)
{
    // The transport stands still, so every segment starts at phase 0, where the waves have hard points.
    renderBlock(64);
    EXPECT_EQ(modulation.samples[0], -1.0f);
    TestWave loaded({{0, 0.5f, hard}, {4096, -0.5f, hard}});
    state.waveDatas[WaveId::Wave4].getDirectModifier().assignFrom(loaded.data, StateUpdateContext{});
    EXPECT_EQ(state.waveDatas[WaveId::Wave4].sampleTable, loaded.data.sampleTable);
    voice.process(64);
    EXPECT_EQ(modulation.samples[0], 0.5f);
}
