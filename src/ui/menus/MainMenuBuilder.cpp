/*
 * Collects the main menu's contents as builders filed under numbered sections, and builds the menu
 * from them at every opening. build writes each non-empty section as a header, its rows and a
 * separator, and records where each section ends. show passes those ends to SectionColumns to
 * break a tall menu into columns, then opens the menu at the button.
 */
#include "ui/menus/MainMenuBuilder.h"

#include "shell/ServiceProvider.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/SectionColumns.h"

bool MainMenuBuilder::add(int section, SectionBuilder builder)
{
    // Example: section 12 or -1, or an empty function, asserts in debug builds and returns false
    // without storing anything.
    if (section < 0 || section >= sectionCount || !builder)
    {
        jassertfalse;
        return false;
    }
    sections[static_cast<size_t>(section)].push_back(std::move(builder));
    return true;
}

const juce::String& MainMenuBuilder::getSectionTitle(int section)
{
    static const std::array<juce::String, sectionCount> titles{"MIDI",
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
    // Out-of-range sections get an empty title, like the last section, so no header is added for
    // them.
    static const juce::String none;
    return section >= 0 && section < sectionCount ? titles[static_cast<size_t>(section)] : none;
}

std::vector<int> MainMenuBuilder::build(CallbackPopupMenu& menu) const
{
    std::vector<int> sectionEnds;
    for (int section = 0; section < sectionCount; ++section)
    {
        const auto& builders = sections[static_cast<size_t>(section)];
        if (builders.empty())
            continue;
        if (const auto& title = getSectionTitle(section); title.isNotEmpty())
            menu.addSectionHeader(title);
        for (const auto& builder : builders)
            builder(menu);
        menu.builder.addSeparator();
        // The separator's index is the section's end, counted as SectionColumns counts rows: a
        // header, two rows and a separator from row 0 end at 3.
        sectionEnds.push_back(SectionColumns::rowCount(menu) - 1);
    }
    return sectionEnds;
}

void MainMenuBuilder::show(ServiceProvider& provider, juce::Component& button) const
{
    auto& lookAndFeel = provider.getService<HxLookAndFeel>(ServiceDomain::ui);
    // The menu is local, yet its item callbacks still run after it is gone, because the callback
    // list is shared with the pending menu.
    CallbackPopupMenu menu(provider, lookAndFeel);
    auto const sectionEnds = build(menu);
    auto const options = juce::PopupMenu::Options().withTargetComponent(&button);
    // The same options decide the column layout and where the menu opens.
    SectionColumns::apply(menu, sectionEnds, options, lookAndFeel);
    menu.showMenuAsync(options);
}
