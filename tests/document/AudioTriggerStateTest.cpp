/*
 * Tests for AudioTriggerState. They check that its type descriptor lists ten members with only the
 * setup flag transient. They check that setInstanceValues changes current values while every
 * default stays as the class declares it. They also check the unit text that its float settings
 * display.
 */
#include "document/AudioTriggerState.h"
#include "MemberListing.h"

#include <gtest/gtest.h>

TEST(AudioTriggerState, DescriptorListsTenMembersWithOnlyTheSetupFlagTransient)
{
    auto const& descriptor = AudioTriggerState::getStaticTypeDescriptor();

    EXPECT_EQ(descriptor.getName(), "AudioTriggerState");
    EXPECT_EQ(listMembers(descriptor),
              (Listing{"active", "useSidechain", "hpCutoff", "lpCutoff", "threshold", "detail", "delay",
                       "algorithm", "midiOutNote", "setupIsVisible (transient)"}));
}

TEST(AudioTriggerState, InstanceValuesChangeTheValuesButKeepTheClassDefaults)
{
    // createInstance returns the instance through its base type, so it is cast back, and the
    // unique_ptr owns it from here on.
    std::unique_ptr<AudioTriggerState> created{
        static_cast<AudioTriggerState*>(AudioTriggerState::getStaticTypeDescriptor().createInstance())};
    ASSERT_NE(created, nullptr);
    AudioTriggerState instance;
    // Only this object gets the instance values; `created` keeps the class values, which is how
    // the two sets are told apart below.
    instance.setInstanceValues();

    EXPECT_FALSE(created->useSidechain.getValue());
    EXPECT_EQ(created->hpCutoff.getValue(), 0.0f);
    EXPECT_EQ(created->algorithm.getIndex(), 1);
    EXPECT_TRUE(instance.useSidechain.getValue());
    EXPECT_EQ(instance.hpCutoff.getValue(), 0.2f);
    EXPECT_EQ(instance.algorithm.getIndex(), 0);
    EXPECT_EQ(instance.delay.getValue(), 0.5f);
    // These members are the same in both objects. The last three checks show that the defaults of
    // the changed members stay at the class values on the changed instance too.
    for (auto const* state : {created.get(), &instance})
    {
        EXPECT_FALSE(state->active.getValue());
        EXPECT_EQ(state->lpCutoff.getValue(), 1.0f);
        // This is the default threshold that reads as "-21.0dB" in FloatSettingsShowTheirUnits.
        EXPECT_EQ(state->threshold.getValue(), 0.0883883f);
        EXPECT_EQ(state->detail.getValue(), 0.5f);
        EXPECT_EQ(state->midiOutNote.getValue(), 0);
        EXPECT_FALSE(state->setupIsVisible.getValue());
        EXPECT_FALSE(state->useSidechain.getDefaultValue());
        EXPECT_EQ(state->hpCutoff.getDefaultValue(), 0.0f);
        EXPECT_EQ(state->algorithm.getDefaultIndex(), 1);
    }
}

TEST(AudioTriggerState, FloatSettingsShowTheirUnits)
{
    AudioTriggerState state;

    EXPECT_EQ(state.threshold.getValueText(), "-21.0dB");
    EXPECT_EQ(state.delay.getValueText(), "0.00ms");
    // At their default values both filters read "Off": hpCutoff at 0 and lpCutoff at 1. The checks
    // below show that the opposite ends of their ranges read as frequencies instead.
    EXPECT_EQ(state.hpCutoff.getValueText(), "Off");
    EXPECT_EQ(state.lpCutoff.getValueText(), "Off");
    EXPECT_EQ(state.detail.getValueText(), "50%");
    EXPECT_EQ(state.hpCutoff.getTextForNormalisedValue(1.0f), "21.1kHz");
    EXPECT_EQ(state.lpCutoff.getTextForNormalisedValue(0.0f), "20.6Hz");
}
