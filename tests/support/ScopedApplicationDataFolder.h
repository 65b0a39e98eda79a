#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// A fresh, empty application-data folder for the test's lifetime, so nothing a test writes there reaches
// the user's ~/.config. JUCE takes that folder from the home folder (it reads no XDG variable), so the
// home folder moves to a temporary one.
class ScopedApplicationDataFolder
{
public:
    ScopedApplicationDataFolder()
    {
        if (auto const* previous = std::getenv("HOME"))
            savedHome = previous;
        home.createDirectory();
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
        folder = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
        jassert(folder.isAChildOf(home));
    }

    ~ScopedApplicationDataFolder()
    {
        setenv("HOME", savedHome.toRawUTF8(), 1);
        home.deleteRecursively();
    }

    ScopedApplicationDataFolder(ScopedApplicationDataFolder const&) = delete;
    ScopedApplicationDataFolder& operator=(ScopedApplicationDataFolder const&) = delete;

    juce::File const home =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("tovrel-home", "");
    juce::File folder;

private:
    juce::String savedHome;
};
