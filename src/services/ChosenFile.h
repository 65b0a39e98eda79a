#pragma once

#include <juce_core/juce_core.h>

// What JUCE's file choosers (patched) hand over. A file chosen for a name that is not UTF-8 (a listed entry
// whose own bytes are not UTF-8, shown with U+FFFD, or zenity's "(null)" for a name it could not convert) is
// no file of that name: the choosers hand it over marked.
class ChosenFile
{
public:
    // The parameter the choosers add to the URL of such a choice. URL::getLocalFile leaves it out.
    static constexpr char const* nameNotUtf8Mark = "nameNotUtf8";

    // Whether the file about to be used for the choice is not the one chosen: the choice is marked, or the
    // file (the choice with an extension added, say) stands for a listed entry whose own bytes are not UTF-8,
    // beside which it would be a second file of the same shown name.
    static bool standsForNameNotUtf8(juce::URL const& chosen, juce::File const& used);
};
