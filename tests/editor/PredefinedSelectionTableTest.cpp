/*
 * Checks, for each of the 16 wave ids, the band that PredefinedSelectionGeometry::make builds from
 * the wave's PredefinedSelectionTable row, the wave's current points and its preset's points. The
 * fixture prepares a ProductInstance at 44.1 kHz. It reaches the editable waves through the
 * instance's UI document and the preset waves through the shared state transmitter. It renders a
 * constant input to measure the ducking. The tests check that the band lies between its limits,
 * that sliding it changes the rendered audio and sliding it back restores the preset exactly, and
 * that a band rebuilt from a slid wave matches the one built from the preset.
 */
#include "editor/PredefinedSelectionTable.h"

#include "audio/ProductInstance.h"
#include "audio/TovrelStateTransmitter.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveTestSupport.h"
#include "wave_editor/PredefinedSelectionGeometry.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 44100.0;
// A quarter note at 120 bpm: one cycle of the default loop length.
constexpr int cycle = 22050;

class PredefinedSelectionTableTest : public ::testing::Test
{
protected:
    // Prepares the instance at the test sample rate before any test touches it, so duck() renders
    // with 22050 samples per cycle.
    PredefinedSelectionTableTest() { instance.prepare(sampleRate); }

    IndexedWaveStateModel& wave(Defs::WaveId id) const { return instance.uiDocument().waves[id]; }
    IndexedWaveStateModel const& preset(Defs::WaveId id) const
    {
        // A reference dynamic_cast throws std::bad_cast if the shared transmitter is of another
        // type, so a wrong setup fails the test instead of reading the wrong object.
        auto& transmitter = dynamic_cast<TovrelStateTransmitter&>(
            instance.services().getService<PluginStateTransmitter>(ServiceDomain::shared));
        // The preset wave comes back through a pointer to a base type; the cast is needed to reach
        // its points.
        return dynamic_cast<IndexedWaveStateModel const&>(*transmitter.getPresetWave(id));
    }

    // The second cycle of a constant input, ducked by the wave in use; every render starts on a beat.
    juce::AudioBuffer<float> duck()
    {
        // Two cycles, 44100 frames per channel, so a whole cycle remains after the first one is
        // dropped.
        juce::AudioBuffer<float> input(2, 2 * cycle);
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill(input.getWritePointer(channel), 0.5f, 2 * cycle);
        // The whole two-cycle buffer is rendered in one call; only frames 22050 to 44099 are kept
        // for comparison.
        auto output = instance.render(input);
        juce::AudioBuffer<float> second(2, cycle);
        for (int channel = 0; channel < 2; ++channel)
            second.copyFrom(channel, 0, output, channel, cycle, cycle);
        return second;
    }

    ProductInstance instance;
};

// Compares channel 0 only, over the length of a, so b needs at least as many samples; identical
// buffers give 0.
float largestDifference(juce::AudioBuffer<float> const& a, juce::AudioBuffer<float> const& b)
{
    float largest = 0.0f;
    for (int i = 0; i < a.getNumSamples(); ++i)
        largest = std::max(largest, std::abs(a.getSample(0, i) - b.getSample(0, i)));
    return largest;
}
} // namespace

TEST_F(PredefinedSelectionTableTest, EveryPresetWavePlacesItsBandInsideItsLimits)
{
    // Wave ids 0 to 15 are cast straight from the loop index.
    for (int index = 0; index < 16; ++index)
    {
        SCOPED_TRACE(index);
        auto const id = static_cast<Defs::WaveId>(index);
        auto const& points = wave(id).getPoints();
        auto const geometry = PredefinedSelectionGeometry::make(PredefinedSelectionTable::rowFor(id), points,
                                                                preset(id).getPoints());
        ASSERT_TRUE(geometry.has_value());

        // Each position is wrapped as an offset from the left limit, so the order checks below
        // read start, end and right limit in order along the wave from that limit.
        auto const distance = [&](int position)
        { return PredefinedSelectionGeometry::wrap(position - geometry->leftLimit(points)); };
        int const start = distance(geometry->bandStart(points));
        int const end = distance(geometry->bandEnd(points));
        EXPECT_LE(start, end);
        EXPECT_LE(end, distance(geometry->rightLimit(points)));
        EXPECT_GT(geometry->travelSpan, 0);
        // The band's value must be a fraction of its travel, within 0 to 1 inclusive.
        EXPECT_GE(geometry->valueOf(points), 0.0f);
        EXPECT_LE(geometry->valueOf(points), 1.0f);
    }
}

TEST_F(PredefinedSelectionTableTest, EveryPresetWavesBandChangesTheDuckingAndReturnsToItsPreset)
{
    for (int index = 0; index < 16; ++index)
    {
        SCOPED_TRACE(index);
        auto const id = static_cast<Defs::WaveId>(index);
        // Makes this wave the one in use, so duck() renders with the wave being slid.
        instance.uiDocument().usedWave.getModifier().setValue(id, StateUpdateContext{});
        auto& shown = wave(id);
        auto const& original = preset(id);
        auto const geometry = PredefinedSelectionGeometry::make(PredefinedSelectionTable::rowFor(id),
                                                                shown.getPoints(), original.getPoints());
        ASSERT_TRUE(geometry.has_value());
        auto const before = duck();

        // Slides the band to the far end of its travel; some sample of channel 0 must then differ
        // by more than 0.05 from the render before.
        geometry->moveBand(shown, original, 1.0f);
        auto const after = duck();
        EXPECT_GT(largestDifference(before, after), 0.05f);

        // Sliding back to the preset's own value must give the preset's point values exactly, not
        // just nearly.
        geometry->moveBand(shown, original, geometry->valueOf(original.getPoints()));
        EXPECT_EQ(valuesOf(shown.getPoints()), valuesOf(original.getPoints()));
    }
}

// The band is made anew from a wave whose band was slid (a restore, an undo): wherever it was slid to, it
// reads the same points and travel as the band of the preset.
TEST_F(PredefinedSelectionTableTest, EveryWavesBandMadeFromASlidWaveIsThatOfThePreset)
{
    for (int index = 0; index < 16; ++index)
    {
        auto const id = static_cast<Defs::WaveId>(index);
        auto const& setup = PredefinedSelectionTable::rowFor(id);
        auto& shown = wave(id);
        auto const& original = preset(id);
        // Built from the preset's points on both sides, so this is the preset's own band.
        auto const made =
            PredefinedSelectionGeometry::make(setup, original.getPoints(), original.getPoints());
        ASSERT_TRUE(made.has_value());
        for (float const value : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f})
        {
            SCOPED_TRACE(testing::Message() << "wave " << index << " at " << value);
            // Each slide starts from where the previous value left the shown wave, so the rebuild
            // is checked after a chain of slides.
            made->moveBand(shown, original, value);
            auto const remade =
                PredefinedSelectionGeometry::make(setup, shown.getPoints(), original.getPoints());
            ASSERT_TRUE(remade.has_value());
            EXPECT_EQ(remade->travelSpan, made->travelSpan);
            EXPECT_EQ(remade->bandStart(shown.getPoints()), made->bandStart(shown.getPoints()));
            EXPECT_EQ(remade->bandEnd(shown.getPoints()), made->bandEnd(shown.getPoints()));
            // Tolerance is one step of travel: with a travelSpan of 200 the value may be off by
            // 0.005.
            EXPECT_NEAR(remade->valueOf(shown.getPoints()), value,
                        1.0f / static_cast<float>(made->travelSpan));
        }
    }
}
