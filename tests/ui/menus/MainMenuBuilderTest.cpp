/*
 * Tests how the main menu builder collects per-section item builders and lays them out as one
 * popup menu. Sections appear by index, each under its title, with a separator after each section.
 * The section titles are checked against a fixed list.
 */
#include "ui/menus/MainMenuBuilder.h"

#include "ui/UiDomainInstance.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/support/MenuRows.h"

#include <gtest/gtest.h>

namespace
{
TEST(MainMenuBuilderTest, SectionsWithBuildersShowInOrderUnderTheirTitles)
{
    UiDomainInstance ui;
    auto& provider = ui.services();
    // The builder is a shared ui service, so the menu below is built from the same provider that
    // the look and feel comes from.
    auto& main = provider.getService<MainMenuBuilder>(ServiceDomain::ui);
    const auto item = [](const char* text)
    { return [text](CallbackPopupMenu& m) { m.addItem([] {}, text); }; };
    // Sections are filled out of order (8 before 2), but the rows below show PRESET before HELP,
    // so build walks sections by index rather than by the order of the add calls.
    EXPECT_TRUE(main.add(8, item("Manual")));
    EXPECT_TRUE(main.add(2, item("Load FXP")));
    EXPECT_TRUE(main.add(2, item("Save FXP")));
    EXPECT_TRUE(main.add(11, item("Untitled")));
    // Valid sections run from 0 to 11. Indices past either end, and an empty builder function, are
    // refused with false and add nothing.
    EXPECT_FALSE(main.add(12, item("Beyond")));
    EXPECT_FALSE(main.add(-1, item("Before")));
    EXPECT_FALSE(main.add(0, {}));

    CallbackPopupMenu menu(provider, provider.getService<HxLookAndFeel>(ServiceDomain::ui));
    // The returned indices are the rows of the separators that close each section: rows 4, 7 and 9
    // in the list below, counting the PRESET header as row 0.
    EXPECT_EQ(main.build(menu), (std::vector<int>{4, 7, 9}));
    // Section 11 has an empty title, so no header row comes before Untitled. Item ids run 1 to 4
    // across sections in build order.
    EXPECT_EQ(rowsOf(menu), (juce::StringArray{"H:PRESET", "H:##t*", "I1:Load FXP", "I2:Save FXP", "-",
                                               "H:HELP", "I3:Manual", "-", "I4:Untitled", "-"}));
}

TEST(MainMenuBuilderTest, SectionTitles)
{
    const juce::StringArray titles{"MIDI",
                                   "MIDI & AUDIO TRIGGER",
                                   "PRESET",
                                   "PRESET LIBRARY",
                                   "NOISE & REVERB FILES",
                                   "REBOLA & TRANSIENT FILES",
                                   "SCALING",
                                   "SETTINGS",
                                   "HELP",
                                   "ADMIN: SETUP",
                                   "ADMIN: PACKS",
                                   ""};
    // Index 11 is expected to give an empty title, which matches the headerless last section in
    // the test above.
    for (int section = 0; section < MainMenuBuilder::sectionCount; ++section)
        EXPECT_EQ(MainMenuBuilder::getSectionTitle(section), titles[section]);
}
} // namespace
