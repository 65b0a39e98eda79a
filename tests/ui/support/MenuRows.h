#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The rows of a menu as short texts: "H:text" for headers (with "*" when ticked), "I<id>:text" for items
// (with their disabled and ticked flags), "-" for separators.
inline juce::StringArray rowsOf(const juce::PopupMenu& menu)
{
    juce::StringArray rows;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            rows.add("-");
        else if (item.isSectionHeader)
            rows.add("H:" + item.text + (item.isTicked ? "*" : ""));
        else
        {
            juce::StringArray flags;
            if (!item.isEnabled)
                flags.add("disabled");
            if (item.isTicked)
                flags.add("ticked");
            rows.add("I" + juce::String(item.itemID) + ":" + item.text +
                     (flags.isEmpty() ? juce::String() : " (" + flags.joinIntoString(", ") + ")"));
        }
    }
    return rows;
}
