#pragma once

#include <juce_core/juce_core.h>

class Preferences;

// Where preset files are proposed, and the folder the user last chose them in ("FxpDirectory").
class FxpFileLocations
{
public:
    static constexpr char const* extension = ".fxp";
    static constexpr char const* pattern = "*.fxp";
    // Proposed instead of the default program name "Init".
    static constexpr char const* untitled = "Untitled";
    // The longest file name Linux file systems take, in bytes.
    static constexpr std::size_t maxFileNameBytes = 255;

    // The stored folder when it still exists, else the user's documents folder, else the home folder.
    static juce::File getFxpDirectory(Preferences const& preferences);
    // Stores the folder of a chosen file, when that folder exists.
    static void rememberFxpDirectory(Preferences const& preferences, juce::File const& chosen);
    // The file proposed for saving a program: named after it ("Untitled" for "Init" and for a name with
    // nothing else), without "/", control characters or leading white space, "~" or "." and cut to the
    // longest file name.
    static juce::File proposeFile(juce::File const& directory, juce::String const& programName);
    // The chosen file with ".fxp" appended unless its name already ends so, in any letter case.
    static juce::File withExtension(juce::File const& chosen);
};
