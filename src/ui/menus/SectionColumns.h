#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Splits a menu of sections into columns between sections only. Left alone, JUCE breaks a menu taller
// than the screen after a fixed number of rows, which may part a section's rows from its header.
class SectionColumns
{
public:
    // The rows after which a column ends: each column holds whole sections and stays within the height
    // unless a single section is taller. Rows in order with their heights; the index of each section's
    // last row, ascending.
    static std::vector<int> breaks(std::vector<int> const& rowHeights, std::vector<int> const& sectionEnds,
                                   int maxColumnHeight);

    // Puts those breaks into the menu, measured with its look-and-feel as JUCE will show it for the
    // options' target component.
    static void apply(juce::PopupMenu& menu, std::vector<int> const& sectionEnds,
                      juce::PopupMenu::Options const& options, juce::LookAndFeel& lookAndFeel);

    // The number of rows of the menu, separators and headers included, without sub-menus.
    static int rowCount(juce::PopupMenu const& menu);

private:
    static std::vector<int> rowHeights(juce::PopupMenu const& menu, juce::PopupMenu::Options const& options,
                                       juce::LookAndFeel& lookAndFeel);
    // A row's height as JUCE's menu window will make it.
    static int rowHeight(juce::PopupMenu::Item const& row, juce::PopupMenu::Options const& options,
                         juce::LookAndFeel& lookAndFeel);
    static int maxColumnHeight(juce::PopupMenu::Options const& options);
};
