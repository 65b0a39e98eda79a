/*
 * Tests the metadata part of a plugin state: its initial values, which members its descriptor
 * stores and which are transient, its encoding, cloning, assignment and its answers about
 * modification logging. fillEveryMember gives eight members non-initial values, so the encoding
 * and cloning tests can show which values carry over and which are dropped.
 */
#include "document/PluginStateMetaData.h"
#include "MemberListing.h"
#include "state/StoredForm.h"

#include <gtest/gtest.h>

namespace
{
void setText(SimpleStateModel<juce::String>& state, juce::String const& text)
{
    // The update goes through the model's modifier with a default update context, the same path
    // every setter in these tests uses.
    state.getModifier().setValue(text, StateUpdateContext{});
}

void fillEveryMember(PluginStateMetaData& metaData)
{
    setText(metaData.version, "4");
    setText(metaData.productName, "Tovrel 2");
    setText(metaData.productVersion, "2.0.9");
    metaData.requester.getModifier().setValue(LoadingRequester::PresetManager, StateUpdateContext{});
    metaData.pluginStateDirty.getModifier().setValue(true, StateUpdateContext{});
    setText(metaData.programName, "Pumping");
    setText(metaData.programTag, "tag");
    metaData.editorOpen.getModifier().setValue(true, StateUpdateContext{});
}
} // namespace

TEST(PluginStateMetaData, StartsEmptyExceptForTheProgramName)
{
    PluginStateMetaData const metaData;

    EXPECT_EQ(metaData.version.getValue(), "");
    EXPECT_EQ(metaData.productName.getValue(), "");
    EXPECT_EQ(metaData.productVersion.getValue(), "");
    EXPECT_EQ(metaData.programTag.getValue(), "");
    EXPECT_EQ(metaData.requester.getValue(), LoadingRequester::Default);
    EXPECT_FALSE(metaData.pluginStateDirty.getValue());
    // programName is the only member that starts non-empty, with "Init".
    EXPECT_EQ(metaData.programName.getValue(), "Init");
    EXPECT_FALSE(metaData.editorOpen.getValue());
    EXPECT_FALSE(metaData.editorOpen.getDefaultValue());
}

TEST(PluginStateMetaData, DescriptorStoresTheThreeIdentifyingMembersOnly)
{
    auto const& descriptor = PluginStateMetaData::getStaticTypeDescriptor();

    EXPECT_EQ(descriptor.getName(), "PluginStateMetaData");
    // Only version, productName and productVersion are stored. The other six are transient, and
    // the encoding test confirms this by their absence from the XML.
    EXPECT_EQ(listMembers(descriptor),
              (Listing{"version", "productName", "productVersion", "requester (transient)",
                       "pluginStateDirty (transient)", "disposer (transient)", "programName (transient)",
                       "programTag (transient)", "editorOpen (transient)"}));
}

TEST(PluginStateMetaData, EncodesOnlyVersionAndProductWhateverTheOtherValues)
{
    PluginStateMetaData metaData;
    fillEveryMember(metaData);

    // The filled transient members, such as programName and editorOpen, must not appear. The three
    // stored strings come out in descriptor order.
    EXPECT_EQ(xmlOf(encode(metaData)),
              R"(<PluginStateMetaData><string id="version" value="4"/>)"
              R"(<string id="productName" value="Tovrel 2"/><string id="productVersion" value="2.0.9"/>)"
              R"(</PluginStateMetaData>)");
}

TEST(PluginStateMetaData, ClonesAreEqualAndSeparate)
{
    PluginStateMetaData metaData;
    fillEveryMember(metaData);

    auto const copy = metaData.clone();
    // clone returns a base pointer, and the cast checks that the concrete type survives. Transient
    // values such as programName and requester are copied too.
    auto* cloned = dynamic_cast<PluginStateMetaData*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->productName.getValue(), "Tovrel 2");
    EXPECT_EQ(cloned->programName.getValue(), "Pumping");
    EXPECT_EQ(cloned->requester.getValue(), LoadingRequester::PresetManager);
    EXPECT_TRUE(cloned->pluginStateDirty.getValue());

    // Changing the clone must leave the original's programName as it was, so the two share no
    // model state.
    setText(cloned->programName, "Other");
    EXPECT_EQ(metaData.programName.getValue(), "Pumping");
}

TEST(PluginStateMetaData, ALoadKeepsTheEditorFlagAndAnyOtherAssignmentCopiesIt)
{
    PluginStateMetaData loaded;
    setText(loaded.programName, "Loaded");
    for (auto const reason : {StateUpdateContext::forced, StateUpdateContext::local})
    {
        PluginStateMetaData live;
        live.editorOpen.getModifier().setValue(true, StateUpdateContext{});

        // A forced assignment keeps the live editorOpen, while a local one copies it. With live
        // true and loaded false, forced leaves true and local gives false. programName is copied
        // either way.
        live.getModifier().assignFrom(loaded, StateUpdateContext{reason});

        EXPECT_EQ(live.editorOpen.getValue(), reason == StateUpdateContext::forced) << int{reason};
        EXPECT_EQ(live.programName.getValue(), "Loaded");
    }
}

TEST(PluginStateMetaData, RootsModificationDataOfItsOwnWithoutAnEditLog)
{
    PluginStateMetaData const metaData;

    // With nullptr as the parent, the metadata counts as its own logging root and allows zero log
    // steps.
    EXPECT_TRUE(metaData.isLoggingRoot(nullptr));
    EXPECT_TRUE(metaData.keepsAudioData());
    EXPECT_EQ(metaData.getMaxLogSteps(nullptr), 0);
    EXPECT_FALSE(metaData.reservedQuery());
}
