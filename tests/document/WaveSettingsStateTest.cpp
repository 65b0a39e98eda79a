/*
 * Tests the wave editor's settings state: its type descriptor, its starting values, its clone, and
 * how the snapping setting takes its start value from a stored preference. Each state is built
 * from the services of a DocumentServices helper or of a bare ServiceProvider. The preference is
 * therefore whatever those services hold when the state is constructed.
 */
#include "document/WaveSettingsState.h"
#include "DocumentServices.h"
#include "MemberListing.h"

#include <gtest/gtest.h>

TEST(WaveSettingsState, DescriptorListsTheFiveSettingsWithoutFlagsAndCreatesNothing)
{
    auto const& descriptor = WaveSettingsState::getStaticTypeDescriptor();

    EXPECT_EQ(descriptor.getName(), "WaveSettingsState");
    EXPECT_EQ(listMembers(descriptor),
              (Listing{"editMode", "isSnapped", "showTripletGrid", "showNoteGrid", "oscilloscopeViewMode"}));
    // The descriptor creates no instance, so this state is only made by constructing it with
    // services.
    EXPECT_EQ(descriptor.createInstance(), nullptr);
}

TEST(WaveSettingsState, StartsFromTheDefaults)
{
    DocumentServices services;
    WaveSettingsState const settings(services.get());

    EXPECT_EQ(settings.editMode.getValue(), 0);
    EXPECT_FALSE(settings.isSnapped.getValue());
    EXPECT_FALSE(settings.showTripletGrid.getValue());
    EXPECT_FALSE(settings.showNoteGrid.getValue());
    EXPECT_EQ(settings.oscilloscopeViewMode.getValue(), OscilloscopeViewMode::Auto);
    EXPECT_EQ(settings.oscilloscopeViewMode.getDefaultValue(), OscilloscopeViewMode::Auto);
}

TEST(WaveSettingsState, AClonePreservesEverySetting)
{
    DocumentServices services;
    WaveSettingsState settings(services.get());
    settings.editMode.getModifier().setValue(3, StateUpdateContext{});
    settings.showNoteGrid.getModifier().setValue(true, StateUpdateContext{});
    // setIndex picks the enumerator by position, which is why the clone is compared with
    // OscilloscopeViewMode 1.
    settings.oscilloscopeViewMode.setIndex(1, StateUpdateContext{});

    // clone gives a base pointer. The dynamic_cast checks that the copy kept the concrete type
    // before its values are read.
    auto const copy = settings.clone();

    auto const* cloned = dynamic_cast<WaveSettingsState const*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->editMode.getValue(), 3);
    EXPECT_FALSE(cloned->isSnapped.getValue());
    EXPECT_TRUE(cloned->showNoteGrid.getValue());
    EXPECT_EQ(cloned->oscilloscopeViewMode.getValue(), static_cast<OscilloscopeViewMode>(1));
}

TEST(WaveSettingsState, SnapsOnlyWhenThePreferenceHoldsExactlyYes)
{
    struct Case
    {
        std::optional<juce::String> preference;
        bool snapped;
    };
    // Only the exact text 'Yes' snaps. Other casings, 'No', an empty text and an absent preference
    // all leave snapping off.
    for (auto const& [preference, snapped] : {Case{"Yes", true}, Case{"yes", false}, Case{"YES", false},
                                              Case{"No", false}, Case{"", false}, Case{std::nullopt, false}})
    {
        DocumentServices services(preference);
        WaveSettingsState const settings(services.get());

        EXPECT_EQ(settings.isSnapped.getValue(), snapped) << preference.value_or("(absent)");
        // The preference sets only the starting value. The default stays false even where the
        // value starts true.
        EXPECT_FALSE(settings.isSnapped.getDefaultValue());
    }
}

TEST(WaveSettingsState, WithoutThePreferencesServiceItDoesNotSnap)
{
    // A provider with no preferences service at all: construction still succeeds and snapping
    // stays off.
    ServiceProvider bare;
    WaveSettingsState const settings(bare);

    EXPECT_FALSE(settings.isSnapped.getValue());
}
