/*
 * Tests that PluginStateSanitiser pulls out-of-range values in a decoded state back into range and
 * reports each change as one warning line. The fixture decodes a stored tree into a live
 * PluginState, requires the decoder to report no errors, and then sanitises. Tests plant bad
 * values in the tree first with replaceValue. Table-selecting enumerations take their defaults,
 * floats are clamped or reset when not finite, and wave point lists are moved into range and cut
 * to ten. MIDI filter indices and transient members are left unchanged.
 */
#include "document/PluginStateSanitiser.h"
#include "DocumentServices.h"
#include "StoredDocuments.h"
#include "document/PluginState.h"
#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

#include <limits>

using namespace StoredDocuments;

namespace
{
using Defs::WaveId;

void replaceValue(juce::ValueTree parentNode, juce::String const& key, juce::var const& value)
{
    // A ValueTree is a shared handle, so overwriting the value property of the child with this id
    // changes the tree the caller holds.
    parentNode.getChildWithProperty("id", key).setProperty("value", value, nullptr);
}

std::string lines(juce::StringArray const& texts)
{
    // Joining the warnings into one string lets a mismatch show the whole list in the failure
    // message.
    return texts.joinIntoString("\n").toStdString();
}

class PluginStateSanitiserTest : public ::testing::Test
{
protected:
    juce::StringArray loadAndSanitise(juce::ValueTree const& tree)
    {
        ValueTreeTranscoderSettings settings;
        // settings collects the decoder's errors while the tree is read into state through the
        // PluginState versioned descriptor.
        ValueTreeDecoder(settings).decodeVersioned(tree, PluginState::getStaticTypeDescriptor(), &state);
        EXPECT_TRUE(settings.getErrors().isEmpty()) << settings.getErrors().joinIntoString("\n");
        // The decoder was just required to be error-free, so any warning here comes from the
        // sanitiser alone.
        return PluginStateSanitiser::sanitise(state);
    }

    DocumentServices services;
    PluginState state{services.get()};
};
} // namespace

TEST_F(PluginStateSanitiserTest, ADocumentWithinRangeIsLeftAsItIs)
{
    auto const warnings = loadAndSanitise(document("4", membersOfVersion2("4")));

    // Stored values already in range produce no warnings and stay as stored, for example
    // loopLength index 2 and two points in wave 5.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.joinIntoString("\n");
    EXPECT_EQ(state.loopLength.getIndex(), 2);
    EXPECT_EQ(state.waves[WaveId::Wave5].getPoints().size(), 2u);
}

TEST_F(PluginStateSanitiserTest, EnumerationsThatSelectTablesTakeTheirDefaultsOutsideTheirValues)
{
    auto tree = document("4", membersOfVersion2("4"));
    replaceValue(tree, "loopLength", 7);
    replaceValue(tree, "usedWave", -1);
    replaceValue(tree, "speedType", 99);

    auto const warnings = loadAndSanitise(tree);

    // Each value outside its range takes the enumeration's default instead of being clamped.
    // loopLength 7, outside 0..3, becomes 1, not 3.
    EXPECT_EQ(state.loopLength.getIndex(), 1);
    EXPECT_EQ(state.usedWave.getIndex(), 0);
    EXPECT_EQ(state.speedType.getIndex(), 0);
    EXPECT_EQ(lines(warnings),
              lines(juce::StringArray({"Value 7 of loopLength is out of range 0..3; set to 1.",
                                       "Value -1 of usedWave is out of range 0..15; set to 0.",
                                       "Value 99 of speedType is out of range 0..4; set to 0."})));
}

TEST_F(PluginStateSanitiserTest, TheMidiFilterKeepsItsValuesOutsideTheirLists)
{
    auto tree = document("4", membersOfVersion2("4"));
    auto midi = tree.getChildWithProperty("id", "midi");
    replaceValue(midi, "inDevice", 300);
    replaceValue(midi, "inChannel", -1);
    replaceValue(midi, "inOctave", 12);
    replaceValue(midi, "inNote", -5);

    auto const warnings = loadAndSanitise(tree);

    // Indices outside their lists, such as device 300 or channel -1, pass through without
    // warnings.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.joinIntoString("\n");
    EXPECT_EQ(state.midi.inDevice.getIndex(), 300);
    EXPECT_EQ(state.midi.inChannel.getIndex(), -1);
    EXPECT_EQ(state.midi.inOctave.getIndex(), 12);
    EXPECT_EQ(state.midi.inNote.getIndex(), -5);
}

TEST_F(PluginStateSanitiserTest, FloatsAreClampedAndThoseThatAreNoNumberTakeTheirDefaults)
{
    auto tree = document("4", membersOfVersion2("4"));
    replaceValue(tree, "mix", std::numeric_limits<double>::quiet_NaN());
    replaceValue(tree, "bandFrequency", 1.5);
    auto phases = tree.getChildWithProperty("id", "oneShotEndPhase");
    // Elements of oneShotEndPhase are reached by child position: index 2 is Wave3 and index 8 is
    // Wave9, matching the ".2" and ".8" in the warnings.
    phases.getChild(2).setProperty("value", -0.25, nullptr);
    phases.getChild(8).setProperty("value", std::numeric_limits<double>::infinity(), nullptr);

    auto const warnings = loadAndSanitise(tree);

    // NaN mix takes its default 1 and 1.5 clamps to 1. -0.25 clamps to 0, and infinity takes
    // Wave9's own default 0.895. The warnings follow descriptor order, so oneShotEndPhase comes
    // before mix.
    EXPECT_EQ(state.mix.getValue(), 1.0f);
    EXPECT_EQ(state.bandFrequency.getValue(), 1.0f);
    EXPECT_EQ(state.oneShotEndPhase[WaveId::Wave3].getValue(), 0.0f);
    EXPECT_EQ(state.oneShotEndPhase[WaveId::Wave9].getValue(), 0.895f);
    EXPECT_EQ(lines(warnings),
              lines(juce::StringArray({"Value -0.25 of oneShotEndPhase.2 is out of range 0..1; set to 0.",
                                       "Value of oneShotEndPhase.8 is not a finite number; set to 0.895.",
                                       "Value of mix is not a finite number; set to 1.",
                                       "Value 1.5 of bandFrequency is out of range 0..1; set to 1."})));
}

TEST_F(PluginStateSanitiserTest, WavePointsAreMovedIntoRangeAndCappedAtTen)
{
    // Three points outside range plus ten valid ones make 13. Points are moved into range first,
    // for example x -5 to 0 and y 2.0 to 1, and then only the first ten are kept. The last kept x
    // is 1006, and 1007, 1008 and 9000 are removed.
    std::vector<juce::ValueTree> points{point(-5, 0.0, 1), point(100, 2.0, 0), point(200, -0.5, 7)};
    for (int index = 0; index < 9; ++index)
        points.push_back(point(1000 + index, 0.0, 2));
    points.push_back(point(9000, 0.0, 1));
    auto members = membersOfVersion2("4");
    // The eighth stored member is replaced with a wave list of these points. The warnings call it
    // waves.4, and the check below reads it as Wave5.
    members[7] = waves(points);

    auto const warnings = loadAndSanitise(document("4", members));

    auto const& kept = state.waves[WaveId::Wave5].getPoints();
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(*kept[0], (WavePoint{0, 0.0f, WavePoint::soft}));
    EXPECT_EQ(*kept[1], (WavePoint{100, 1.0f, WavePoint::soft}));
    EXPECT_EQ(*kept[2], (WavePoint{200, -0.5f, WavePoint::hard}));
    EXPECT_EQ(kept[9]->x, 1006);
    EXPECT_EQ(lines(warnings),
              lines(juce::StringArray({"Wave waves.4: 3 points moved into range.",
                                       "Wave waves.4 held 13 points; the last 3 were removed."})));
}

TEST_F(PluginStateSanitiserTest, TransientMembersAreLeftAlone)
{
    // Out-of-range values are set on the live state directly, since transient members are never
    // read from a stored tree.
    state.waveSettings.oscilloscopeViewMode.setIndex(9, StateUpdateContext{});
    state.mainVolume.getModifier().setValue(4.0f, StateUpdateContext{});

    auto const warnings = PluginStateSanitiser::sanitise(state);

    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(state.waveSettings.oscilloscopeViewMode.getIndex(), 9);
    EXPECT_EQ(state.mainVolume.getValue(), 4.0f);
}
