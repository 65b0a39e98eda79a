#pragma once

#include <juce_core/juce_core.h>

// The lock that the writers of one preferences file take turns by, across processes: a record lock on a
// file beside it, which only its owner can open (created 0600 in the owner's own folder), so that no
// other user can hold it. Held from construction until destruction, when it was taken within the wait.
class PreferenceFileLock
{
public:
    PreferenceFileLock(juce::File const& preferencesFile, int timeoutMs);
    ~PreferenceFileLock();

    PreferenceFileLock(PreferenceFileLock const&) = delete;
    PreferenceFileLock& operator=(PreferenceFileLock const&) = delete;

    bool isHeld() const { return held; }

    // "<preferences file name>.lock" beside it.
    static juce::File lockFileOf(juce::File const& preferencesFile);

private:
    int descriptor = -1;
    bool held = false;
};
