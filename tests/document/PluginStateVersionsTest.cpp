/*
 * Tests the translators that raise stored plugin documents from version 1 through 4, one step at a
 * time, on trees built by StoredDocuments. It also tests decoding whole stored documents of each
 * version into a current PluginState. `translate` runs one translator on a tree in place. `Loaded`
 * decodes a tree the way a load does and keeps the decoder's errors for checking. The values each
 * version implies are those the stored builders write, plus the defaults the translators add for
 * members that did not exist yet.
 */
#include "DocumentServices.h"
#include "StoredDocuments.h"
#include "document/PluginState.h"
#include "state/StoredForm.h"
#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeTranscoderSettings.h"

#include <gtest/gtest.h>

using namespace StoredDocuments;

namespace
{
using Defs::WaveId;

// A document freshly made, decoded from a stored tree, and the decoder's texts.
struct Loaded
{
    // `decodeVersioned` translates the tree up to the current version before decoding it into
    // `state`, and it collects messages in `settings`. All members are already built when the body
    // runs, so using `settings` here is in order.
    explicit Loaded(juce::ValueTree const& tree)
    {
        ValueTreeDecoder(settings).decodeVersioned(tree, PluginState::getStaticTypeDescriptor(), &state);
    }

    // Re-encodes the decoded state to XML text, so two documents can be compared by their current
    // form.
    juce::String encoded() { return xmlOf(encode(state)); }

    DocumentServices services;
    // Needs `services` to exist, so it must stay declared after it.
    PluginState state{services.get()};
    ValueTreeTranscoderSettings settings;
};

void translate(void (*translator)(ValueTreeAccessor&), juce::ValueTree& tree)
{
    ValueTreeTranscoderSettings settings;
    // The accessor works on the same shared tree, so the translator's changes show up in the
    // caller's `tree`. The settings live only for this call, and their messages are dropped.
    ValueTreeAccessor accessor(tree, settings);
    translator(accessor);
}

std::vector<float> phasesOf(PluginState const& state)
{
    std::vector<float> phases;
    for (int wave = 0; wave < 16; ++wave)
        phases.push_back(state.oneShotEndPhase.getElement(wave)->getValue());
    return phases;
}

// The one-shot end that `translate1to2` writes for each of the 16 waves. Indices 8, 9, 12, 13 and
// 14 get 1.0, and the others get 0.984375.
std::vector<float> const phasesOfVersion2{0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f,
                                          0.984375f, 0.984375f, 1.0f,      1.0f,      0.984375f, 0.984375f,
                                          1.0f,      1.0f,      1.0f,      0.984375f};

void expectMembersOfVersion1(PluginState const& state)
{
    EXPECT_EQ(state.loopLength.getIndex(), 2);
    EXPECT_EQ(state.usedWave.getIndex(), 9);
    EXPECT_EQ(state.speedType.getIndex(), 2);
    EXPECT_EQ(state.midi.inChannel.getIndex(), 3);
    EXPECT_EQ(state.midi.inOctave.getIndex(), 6);
    EXPECT_FALSE(state.triggerSmoothing.getValue());
    EXPECT_EQ(state.mix.getValue(), 0.75f);
    ASSERT_EQ(state.waves[WaveId::Wave5].getPoints().size(), 2u);
    // The stored factor 3 of the fifth wave's second point decodes to `WavePoint::hard`.
    EXPECT_EQ(*state.waves[WaveId::Wave5].getPoints()[1], (WavePoint{4096, -1.0f, WavePoint::hard}));
    // Taken from the stored metadata, not from the running product.
    EXPECT_EQ(state.metaData.productVersion.getValue(), "1.2.0");
}
} // namespace

TEST(PluginStateVersions, OneToTwoAppendsTheOneShotEndsAndTheBandSplitOfThatVersion)
{
    auto tree = document("1", membersOfVersion1("1"));
    auto const before = tree.getNumChildren();

    translate(PluginState::translate1to2, tree);

    // The four members added after the existing children are, in order, the phases enumeration,
    // bandOn, bandFrequency and bandSolo.
    ASSERT_EQ(tree.getNumChildren(), before + 4);
    auto const phases = tree.getChild(before);
    EXPECT_EQ(xmlOf(phases.getChild(8)), R"(<float value="1.0"/>)");
    EXPECT_EQ(phases.getType().toString(), "enumeration");
    EXPECT_EQ(phases["id"].toString(), "oneShotEndPhase");
    ASSERT_EQ(phases.getNumChildren(), 16);
    for (int wave = 0; wave < 16; ++wave)
    {
        auto const element = phases.getChild(wave);
        EXPECT_EQ(element.getType().toString(), "float");
        // Enumeration elements carry only a value and no id, unlike named members.
        EXPECT_EQ(element.getNumProperties(), 1);
        EXPECT_TRUE(element["value"].isDouble());
        EXPECT_EQ(static_cast<float>(element["value"]), phasesOfVersion2[static_cast<size_t>(wave)]) << wave;
    }
    EXPECT_EQ(xmlOf(tree.getChild(before + 1)), R"(<bool id="bandOn" value="0"/>)");
    EXPECT_EQ(xmlOf(tree.getChild(before + 2)), R"(<float id="bandFrequency" value="0.5"/>)");
    EXPECT_EQ(xmlOf(tree.getChild(before + 3)), R"(<bool id="bandSolo" value="0"/>)");
    // The XML shows "0", but the stored var is a real bool, not an integer.
    EXPECT_TRUE(tree.getChild(before + 1)["value"].isBool());
}

TEST(PluginStateVersions, TwoToThreeAppendsTheAudioTriggerSettingsOfThatVersion)
{
    auto tree = document("2", membersOfVersion2("2"));
    auto const before = tree.getNumChildren();

    translate(PluginState::translate2to3, tree);

    ASSERT_EQ(tree.getNumChildren(), before + 1);
    auto const trigger = tree.getChild(before);
    EXPECT_EQ(trigger.getType().toString(), "AudioTriggerState");
    EXPECT_EQ(trigger["id"].toString(), "audioTriggering");
    struct Expected
    {
        char const* type;
        char const* id;
        juce::var value;
    };
    // These are the translator's own values, not those `audioTriggering()` stores. The float
    // values are a float widened to double, so 0.525f compares equal only to
    // `static_cast<double>(0.525f)` and not to 0.525.
    std::vector<Expected> const expected{
        {"bool", "active", false},
        {"bool", "useSidechain", true},
        {"float", "inputGain", static_cast<double>(0.525f)},
        {"float", "hpCutoff", static_cast<double>(0.2f)},
        {"float", "lpCutoff", 1.0},
        {"float", "threshold", 0.25},
        {"float", "sensitivity", static_cast<double>(0.72f)},
        {"float", "minInterval", 0.0},
        {"float", "delay", 0.0},
        {"int", "lookahead", 0},
        {"int", "algorithm", 0},
        {"bool", "midiOut", false},
        {"int", "midiOutNote", 60},
    };
    ASSERT_EQ(trigger.getNumChildren(), static_cast<int>(expected.size()));
    for (int index = 0; index < trigger.getNumChildren(); ++index)
    {
        auto const child = trigger.getChild(index);
        auto const& [type, id, value] = expected[static_cast<size_t>(index)];
        EXPECT_EQ(child.getType().toString(), type) << id;
        EXPECT_EQ(child["id"].toString(), id);
        // `equalsWithSameType` also fails if a value has the right number but the wrong var type,
        // such as an int where a bool is expected.
        EXPECT_TRUE(child["value"].equalsWithSameType(value)) << id << ": " << child["value"].toString();
    }
}

TEST(PluginStateVersions, ThreeToFourRemovesTheAudioTriggerSettingsOnly)
{
    auto tree = document("3", membersOfVersion3("3"));
    auto const withoutTrigger = document("3", membersOfVersion2("3"));

    translate(PluginState::translate3to4, tree);
    auto untouched = withoutTrigger.createCopy();
    // A version-3 tree that has no audio-trigger node is left exactly as it was.
    translate(PluginState::translate3to4, untouched);

    // The translator alone leaves the root version at "3". Only decoding raises it, as the next
    // test checks.
    EXPECT_EQ(xmlOf(tree), xmlOf(withoutTrigger));
    EXPECT_EQ(xmlOf(untouched), xmlOf(withoutTrigger));
}

TEST(PluginStateVersions, TranslatorsLeaveAMissingTreeAlone)
{
    for (auto* translator :
         {PluginState::translate1to2, PluginState::translate2to3, PluginState::translate3to4})
    {
        juce::ValueTree missing;
        translate(translator, missing);
        EXPECT_FALSE(missing.isValid());
    }
}

TEST(PluginStateVersions, OlderDocumentsDecodeAsVersionFourWithTheValuesTheirVersionImplies)
{
    struct Case
    {
        juce::String version;
        std::vector<juce::ValueTree> members;
        bool hasBand;
    };
    // A tree with no version decodes as version 1: no band, and the translator's phases. Version 4
    // with the version-2 members needs no translation.
    for (auto const& [version, members, hasBand] :
         {Case{"1", membersOfVersion1("1"), false}, Case{{}, membersOfVersion1({}), false},
          Case{"2", membersOfVersion2("2"), true}, Case{"3", membersOfVersion3("3"), true},
          Case{"4", membersOfVersion2("4"), true}})
    {
        SCOPED_TRACE(version.isEmpty() ? "no version" : version.toStdString());
        auto const tree = document(version, members);
        Loaded loaded(tree);

        EXPECT_TRUE(loaded.settings.getErrors().isEmpty())
            << loaded.settings.getErrors().joinIntoString("\n");
        // Decoding writes the current version back into the caller's tree, which shares its data
        // with the decoded one.
        EXPECT_EQ(tree["version"].toString(), "4");
        expectMembersOfVersion1(loaded.state);
        EXPECT_EQ(phasesOf(loaded.state), hasBand ? std::vector<float>(16, 0.5f) : phasesOfVersion2);
        EXPECT_EQ(loaded.state.bandOn.getValue(), hasBand);
        EXPECT_EQ(loaded.state.bandFrequency.getValue(), hasBand ? 0.25f : 0.5f);
        EXPECT_EQ(loaded.state.bandSolo.getValue(), hasBand);
        // The element's default stays 0.895 whatever was loaded or translated, so the translators'
        // values are not the defaults.
        EXPECT_EQ(loaded.state.oneShotEndPhase[WaveId::Wave9].getDefaultValue(), 0.895f);
    }
}

TEST(PluginStateVersions, TheAudioTriggerSettingsOfVersionThreeLeaveNoTrace)
{
    Loaded fromVersion2(document("2", membersOfVersion2("2")));
    // The metadata says "2" under a version-3 root. After decoding, both encode identically, so
    // the audio-trigger node leaves nothing behind.
    Loaded fromVersion3(document("3", membersOfVersion3("2")));

    EXPECT_EQ(fromVersion3.encoded(), fromVersion2.encoded());
}

TEST(PluginStateVersions, AnUnknownVersionIsReportedAndDecodesNothing)
{
    Loaded loaded(document("7", membersOfVersion2("7")));

    EXPECT_EQ(loaded.settings.getErrors(), juce::StringArray("Unknown version: 7"));
    // Nothing is decoded, so the members keep their defaults: loop index 1 and mix 1.0, not the
    // stored 2 and 0.75.
    EXPECT_EQ(loaded.state.loopLength.getIndex(), 1);
    EXPECT_EQ(loaded.state.mix.getValue(), 1.0f);
}
