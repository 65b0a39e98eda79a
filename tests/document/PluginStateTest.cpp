/*
 * Tests the full plugin state document: its descriptors and version list, member order, initial
 * values and defaults, encoding to a stored tree, decoding back, cloning and recorded assignment.
 * The fixture builds states over DocumentServices. makeLoadedDocument produces a document that
 * went through encode and decode and then had two transient members changed. expectSameDocument
 * compares two documents by their encoded XML plus those two transient values, which the XML does
 * not carry.
 */
#include "document/PluginState.h"
#include "DocumentServices.h"
#include "MemberListing.h"
#include "state/RecordingReceiver.h"
#include "state/StoredForm.h"
#include "state/ValueTreeAccessor.h"
#include "state/VersionedTypeDescriptor.h"

#include <gtest/gtest.h>

namespace
{
using Defs::WaveId;

juce::String repeated(juce::String const& text, int times)
{
    return juce::String::repeatedString(text, times);
}

class PluginStateTest : public ::testing::Test
{
protected:
    // A document decoded from one whose stored and transient members differ from the defaults.
    std::unique_ptr<PluginState> makeLoadedDocument()
    {
        // Stored members are changed on a separate state and carried over by encoding and
        // decoding, so loaded holds what a real load would give it.
        PluginState edited(services.get());
        edited.usedWave.setIndex(12, StateUpdateContext{});
        edited.midi.inNote.setIndex(11, StateUpdateContext{});
        edited.waves[WaveId::Wave16].getModifier().addPoint(4096, -0.5f, WavePoint::hard,
                                                            StateUpdateContext{});
        auto loaded = std::make_unique<PluginState>(services.get());
        decode(encode(edited), *loaded);
        // These are set after decoding because transient members are not in the encoded tree.
        loaded->mainVolume.getModifier().setValue(0.5f, StateUpdateContext{});
        loaded->waveSettings.editMode.getModifier().setValue(2, StateUpdateContext{});
        return loaded;
    }

    DocumentServices services;
    PluginState state{services.get()};
};

void expectSameDocument(PluginState& actual, PluginState& expected)
{
    // The XML covers only stored members, so the two transient values are compared separately
    // below.
    EXPECT_EQ(xmlOf(encode(actual)), xmlOf(encode(expected)));
    EXPECT_EQ(actual.mainVolume.getValue(), expected.mainVolume.getValue());
    EXPECT_EQ(actual.waveSettings.editMode.getValue(), expected.waveSettings.editMode.getValue());
}
} // namespace

TEST_F(PluginStateTest, DescriptorListsTheMembersInStoredOrderWithFourTransients)
{
    auto const& descriptor = PluginState::getStaticClassDescriptor();

    EXPECT_EQ(descriptor.getName(), "PluginState");
    // There are sixteen members in stored order, four of them transient.
    EXPECT_EQ(listMembers(descriptor),
              (Listing{"metaData", "loopLength", "usedWave", "speedType", "oneShotEndPhase", "midi",
                       "triggerSmoothing", "triggerIndicator (transient)", "mix", "bandOn", "bandFrequency",
                       "bandSolo", "waves", "waveDatas (transient)", "waveSettings (transient)",
                       "mainVolume (transient)"}));
    // The base descriptor is also named PluginState but lists only metaData.
    EXPECT_EQ(listMembers(PluginStateBase::getStaticTypeDescriptor()), (Listing{"metaData"}));
    EXPECT_EQ(PluginStateBase::getStaticTypeDescriptor().getName(), "PluginState");
    // Member 5, midi, uses the MidiExtState descriptor.
    EXPECT_EQ(&descriptor.getMembers()[5]->getType(), &MidiExtState::getStaticTypeDescriptor());
}

TEST_F(PluginStateTest, DescriptorKnowsTheVersionsNewestFirst)
{
    // A reference dynamic_cast throws std::bad_cast if the type descriptor is not the versioned
    // wrapper.
    auto const& versioned =
        dynamic_cast<VersionedTypeDescriptor const&>(PluginState::getStaticTypeDescriptor());

    std::vector<juce::String> names;
    for (auto const& version : versioned.getVersions())
        names.push_back(version->getName());
    // Versions come newest first. getNext moves toward newer versions, and the newest has none.
    EXPECT_EQ(names, (std::vector<juce::String>{"4", "3", "2", "1"}));
    EXPECT_EQ(versioned.getOldestVersion()->getName(), "1");
    EXPECT_EQ(versioned.findVersion("1")->getNext()->getName(), "2");
    EXPECT_EQ(versioned.findVersion("4")->getNext(), nullptr);
    EXPECT_EQ(&versioned.getInnerDescriptor(), &PluginState::getStaticClassDescriptor());
}

TEST_F(PluginStateTest, DocumentsAreNeverCreatedByTheirDescriptors)
{
    // Both descriptors return nullptr from createInstance; every test here builds its documents
    // directly with a service provider.
    EXPECT_EQ(PluginState::getStaticTypeDescriptor().createInstance(), nullptr);
    EXPECT_EQ(PluginStateBase::getStaticTypeDescriptor().createInstance(), nullptr);
}

TEST_F(PluginStateTest, ACloneOfALoadedDocumentEqualsIt)
{
    auto const loaded = makeLoadedDocument();

    auto const copy = loaded->clone();

    auto* document = dynamic_cast<PluginState*>(copy.get());
    ASSERT_NE(document, nullptr);
    expectSameDocument(*document, *loaded);
    // The clone keeps the original's service provider.
    EXPECT_EQ(document->getServiceProvider(), &services.get());
}

TEST_F(PluginStateTest, ARecordedAssignmentFromALoadedDocumentIsRecorded)
{
    auto const loaded = makeLoadedDocument();
    auto const receiver = std::make_shared<RecordingReceiver>();
    auto const recording = state.createModificationModifier({receiver, {}, false, true});

    recording->assignFrom(*loaded, StateUpdateContext{3});

    // The whole assignment must reach the receiver as exactly one recorded change.
    ASSERT_EQ(receiver->received.size(), 1u);
    // Replaying that change's redo on the direct modifier must turn the fresh state into the
    // loaded one, transient values included.
    receiver->received.front().redo->apply(state.getDirectModifier(), StateUpdateContext{3});
    expectSameDocument(state, *loaded);
}

TEST_F(PluginStateTest, MembersAreReachedInDescriptorOrder)
{
    auto const& members = state.getMembers();

    // getMembers follows the descriptor: index 4 is oneShotEndPhase, and 14 and 15 are the
    // trailing transients.
    ASSERT_EQ(members.size(), 16u);
    EXPECT_EQ(members[0].model, &state.metaData);
    EXPECT_EQ(members[4].model, &state.oneShotEndPhase);
    EXPECT_EQ(members[14].model, &state.waveSettings);
    EXPECT_EQ(members[15].model, &state.mainVolume);
    EXPECT_EQ(&state.getMainVolume(), &state.mainVolume);
}

TEST_F(PluginStateTest, AFreshDocumentEncodesEveryStoredMemberInOrder)
{
    auto const tree = encode(state);

    // Every stored member appears and the transients do not. The 16 oneShotEndPhase elements and
    // the 16 waves are written as repeated children without ids, and only the root carries version
    // 4.
    auto const expected =
        R"(<PluginState version="4"><PluginStateMetaData id="metaData"><string id="version" value=""/>)"
        R"(<string id="productName" value=""/><string id="productVersion" value=""/></PluginStateMetaData>)"
        R"(<int id="loopLength" value="1"/><int id="usedWave" value="0"/><int id="speedType" value="0"/>)"
        R"(<enumeration id="oneShotEndPhase">)" +
        repeated(R"(<float value="0.0"/>)", 16) +
        R"(</enumeration><MidiState id="midi"><int id="inDevice" value="0"/><int id="inChannel" value="1"/>)"
        R"(<int id="inOctave" value="0"/><int id="inNote" value="0"/></MidiState>)"
        R"(<bool id="triggerSmoothing" value="1"/><float id="mix" value="1.0"/><bool id="bandOn" value="0"/>)"
        R"(<float id="bandFrequency" value="0.5"/><bool id="bandSolo" value="0"/><enumeration id="waves">)" +
        repeated(R"(<IndexedWaveStateModel><enumeration id="points"/></IndexedWaveStateModel>)", 16) +
        R"(</enumeration></PluginState>)";
    EXPECT_EQ(xmlOf(tree), expected);
    // The values keep their var types of bool, double and int instead of being written as strings.
    EXPECT_TRUE(tree.getChildWithProperty("id", "triggerSmoothing")["value"].isBool());
    EXPECT_TRUE(tree.getChildWithProperty("id", "mix")["value"].isDouble());
    EXPECT_TRUE(tree.getChildWithProperty("id", "loopLength")["value"].isInt());
}

TEST_F(PluginStateTest, StartsWithTheInitialValuesAndKeepsSeparateDefaults)
{
    EXPECT_EQ(state.loopLength.getValue(), Defs::LfoLength::Quarter);
    EXPECT_EQ(state.loopLength.getDefaultValue(), Defs::LfoLength::Quarter);
    EXPECT_EQ(state.midi.inChannel.getIndex(), 1);
    EXPECT_EQ(state.midi.inChannel.getDefaultIndex(), 1);
    EXPECT_TRUE(state.triggerSmoothing.getValue());
    EXPECT_FALSE(state.triggerIndicator.getValue());
    EXPECT_EQ(state.mainVolume.getValue(), 1.0f);
    // The display texts come from each parameter's formatting: mix at 1.0 reads 100%, and
    // bandFrequency at 0.5 reads 320Hz.
    EXPECT_EQ(state.mix.getValueText(), "100%");
    EXPECT_EQ(state.bandFrequency.getValueText(), "320Hz");
    EXPECT_EQ(state.metaData.programName.getValue(), "Init");
    EXPECT_FALSE(state.waveSettings.isSnapped.getValue());
    for (int wave = 0; wave < 16; ++wave)
    {
        EXPECT_EQ(state.oneShotEndPhase.getElement(wave)->getValue(), 0.0f);
        EXPECT_TRUE(state.waves.getElement(wave)->getPoints().empty());
    }
    // Every wave starts at end phase 0, which is apart from the per-wave defaults checked next.
    EXPECT_EQ(state.oneShotEndPhase[WaveId::Wave16].getValueText(), "0");
}

TEST_F(PluginStateTest, OneShotEndPhaseResetsToTheDefaultOfItsWave)
{
    std::vector<float> defaults;
    for (int wave = 0; wave < 16; ++wave)
        defaults.push_back(state.oneShotEndPhase.getElement(wave)->getDefaultValue());
    auto& tenth = state.oneShotEndPhase[WaveId::Wave10];
    tenth.setNormalisedValue(tenth.getDefaultNormalisedValue(), StateUpdateContext{});

    // The defaults differ by wave. Most are 0.984375, Wave9 and Wave10 have 0.895 and 0.79, and
    // Wave13 to Wave15 have 1.0.
    EXPECT_EQ(defaults, (std::vector<float>{0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f, 0.984375f,
                                            0.984375f, 0.984375f, 0.895f, 0.79f, 0.984375f, 0.984375f, 1.0f,
                                            1.0f, 1.0f, 0.984375f}));
    // Setting the normalised default lands exactly on Wave10's own default of 0.79.
    EXPECT_EQ(tenth.getValue(), 0.79f);
}

TEST(PluginState, SnapsTheWaveEditorWhenThePreferenceSaysYes)
{
    // The string given to DocumentServices is read as the snap preference. "Yes" makes isSnapped
    // start true while its default stays false.
    DocumentServices services("Yes");
    PluginState const state(services.get());

    EXPECT_TRUE(state.waveSettings.isSnapped.getValue());
    EXPECT_FALSE(state.waveSettings.isSnapped.getDefaultValue());
}

TEST_F(PluginStateTest, ADocumentComesBackFromItsEncoding)
{
    // One stored member of each kind is changed, plus the transient mainVolume.
    state.loopLength.setIndex(3, StateUpdateContext{});
    state.usedWave.setIndex(12, StateUpdateContext{});
    state.speedType.setIndex(4, StateUpdateContext{});
    state.oneShotEndPhase[WaveId::Wave3].getModifier().setValue(0.5f, StateUpdateContext{});
    state.midi.inDevice.setIndex(256, StateUpdateContext{});
    state.midi.inNote.setIndex(11, StateUpdateContext{});
    state.triggerSmoothing.setIndex(0, StateUpdateContext{});
    state.mix.getModifier().setValue(0.25f, StateUpdateContext{});
    state.bandOn.setIndex(1, StateUpdateContext{});
    state.bandFrequency.getModifier().setValue(0.125f, StateUpdateContext{});
    state.waves[WaveId::Wave16].getModifier().addPoint(4096, -0.5f, WavePoint::hard, StateUpdateContext{});
    state.metaData.productName.getModifier().setValue("Tovrel 2", StateUpdateContext{});
    state.mainVolume.getModifier().setValue(0.5f, StateUpdateContext{});
    auto const stored = encode(state);

    DocumentServices otherServices;
    // Decoding into a state over other services shows that the stored tree alone carries the
    // values.
    PluginState loaded(otherServices.get());
    auto const errors = decode(stored, loaded);

    EXPECT_TRUE(errors.isEmpty()) << errors.joinIntoString("\n");
    EXPECT_EQ(xmlOf(encode(loaded)), xmlOf(stored));
    // mainVolume is back at 1 because transient values are not stored.
    EXPECT_EQ(loaded.mainVolume.getValue(), 1.0f);
    EXPECT_EQ(loaded.waves[WaveId::Wave16].getPoints().size(), 1u);
}

TEST_F(PluginStateTest, TransientMembersAreNeitherWrittenNorRead)
{
    state.triggerIndicator.setIndex(1, StateUpdateContext{});
    state.waveSettings.showNoteGrid.setIndex(1, StateUpdateContext{});
    state.metaData.programName.getModifier().setValue("Kept", StateUpdateContext{});
    auto stored = encode(state);
    // A triggerIndicator entry is appended by hand, so decoding must ignore it even when it is
    // present.
    stored.appendChild(ValueTreeAccessor::accessMember("bool", "triggerIndicator", false), nullptr);

    // waveSettings is never written. Decoding raises no errors and leaves all three transient
    // values as they were set.
    EXPECT_FALSE(stored.getChildWithProperty("id", "waveSettings").isValid());
    EXPECT_EQ(decode(stored, state), juce::StringArray());
    EXPECT_TRUE(state.triggerIndicator.getValue());
    EXPECT_TRUE(state.waveSettings.showNoteGrid.getValue());
    EXPECT_EQ(state.metaData.programName.getValue(), "Kept");
}
