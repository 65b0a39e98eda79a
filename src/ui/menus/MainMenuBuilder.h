#pragma once

#include "shell/Service.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <vector>

class CallbackPopupMenu;
class ServiceProvider;

// The main menu's sections, numbered 0 to 11, in which features register the rows they contribute. The
// menu is built anew from them at every opening.
class MainMenuBuilder : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(MainMenuBuilder)

    using SectionBuilder = std::function<void(CallbackPopupMenu&)>;
    static constexpr int sectionCount = 12;

    // Appends a builder to a section; a section outside 0 to 11 or an empty builder is refused.
    bool add(int section, SectionBuilder builder);

    // The section's title; sections with an empty title show their rows without a header.
    static const juce::String& getSectionTitle(int section);

    // Every section that has builders: its header when the title is not empty, its builders in order of
    // registration, a separator. The index of each section's last row (its separator).
    std::vector<int> build(CallbackPopupMenu& menu) const;

    // Builds the main menu and shows it at the main-menu button; a menu taller than the screen breaks into
    // columns between sections.
    void show(ServiceProvider& provider, juce::Component& button) const;

private:
    std::array<std::vector<SectionBuilder>, sectionCount> sections;
};
