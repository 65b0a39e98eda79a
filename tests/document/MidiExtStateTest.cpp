/*
 * Tests that MidiExtState is stored under the name "MidiState" and adds inOctave and inNote after
 * MidiState's two members. It also checks that members are found by exact key and reach the
 * object's own models, the starting values, creation and cloning.
 */
#include "document/MidiExtState.h"
#include "MemberListing.h"

#include <gtest/gtest.h>

TEST(MidiExtState, ExtendsTheMembersOfMidiStateUnderItsStoredName)
{
    auto const& extended = MidiExtState::getStaticTypeDescriptor();

    EXPECT_EQ(extended.getName(), "MidiState");
    EXPECT_EQ(listMembers(extended), (Listing{"inDevice", "inChannel", "inOctave", "inNote"}));
    EXPECT_EQ(MidiState::getStaticTypeDescriptor().getName(), "MidiState");
    EXPECT_EQ(listMembers(MidiState::getStaticTypeDescriptor()), (Listing{"inDevice", "inChannel"}));
    // The static descriptor is one shared instance, returned again on every call.
    EXPECT_EQ(&MidiExtState::getStaticTypeDescriptor(), &extended);
}

TEST(MidiExtState, MembersAreFoundByTheirExactKeyAndReachTheObjectsModels)
{
    auto const& descriptor = MidiExtState::getStaticClassDescriptor();
    MidiExtState state;

    ASSERT_NE(descriptor.findMember("inNote"), nullptr);
    EXPECT_EQ(descriptor.findMember("inNote")->getIndex(), 3);
    // Lookup is case-sensitive, and an empty key finds nothing.
    EXPECT_EQ(descriptor.findMember("innote"), nullptr);
    EXPECT_EQ(descriptor.findMember(""), nullptr);

    auto* const inDevice = descriptor.findMember("inDevice");
    ASSERT_NE(inDevice, nullptr);
    // acquireValue returns the member's model inside the given object.
    EXPECT_EQ(inDevice->acquireValue(&state), static_cast<SimpleStateModel<MidiDevice>*>(&state.inDevice));

    auto const& members = state.getMembers();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].model, &state.inDevice);
    EXPECT_EQ(members[1].model, &state.inChannel);
    EXPECT_EQ(members[3].model, &state.inNote);
}

TEST(MidiExtState, StartsAtZeroOrAtTheChannelItIsGiven)
{
    MidiExtState const plain;
    // A given channel sets the default index as well as the current one.
    MidiExtState const onChannelOne{static_cast<MidiChannel>(1)};

    for (auto const* state : {&plain, &onChannelOne})
    {
        EXPECT_EQ(state->inDevice.getIndex(), 0);
        EXPECT_EQ(state->inOctave.getIndex(), 0);
        EXPECT_EQ(state->inNote.getIndex(), 0);
    }
    EXPECT_EQ(plain.inChannel.getIndex(), 0);
    EXPECT_EQ(onChannelOne.inChannel.getIndex(), 1);
    EXPECT_EQ(onChannelOne.inChannel.getDefaultIndex(), 1);
}

TEST(MidiExtState, DescriptorsCreateNewObjectsAndClonesCopyTheValues)
{
    auto* created = static_cast<MidiExtState*>(MidiExtState::getStaticTypeDescriptor().createInstance());
    ASSERT_NE(created, nullptr);
    // createInstance hands over a raw pointer that the caller must delete.
    delete created;

    MidiExtState state;
    state.inOctave.getModifier().setValue(static_cast<MidiOctave>(5), StateUpdateContext{});
    // Setting inOctave to 5 before cloning shows the clone copies values rather than starting from
    // defaults.
    auto const copy = state.clone();
    auto const* copied = dynamic_cast<MidiExtState const*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->inOctave.getIndex(), 5);
}
