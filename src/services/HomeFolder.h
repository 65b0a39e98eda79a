#pragma once

#include <juce_core/juce_core.h>

// The home folder as JUCE names it (File::userHomeDirectory, and "~" in a path), which JUCE reads as UTF-8
// from the bytes of HOME (or, where HOME is unset, the account's home). A home whose name is not UTF-8
// becomes a path with U+FFFD in its place: another folder beside the home, usually missing, which is not the
// user's.
class HomeFolder
{
public:
    // Why nothing may be made, written or read at the path: it lies in the home as JUCE names it, and the
    // home's own name is not UTF-8. Ok for any other path.
    static juce::Result refusalOf(juce::File const& path);
};
