#pragma once

#include <juce_core/juce_core.h>

// The lock that the writers of one preferences file take turns by: a lock on a file beside it, which only its
// owner can open (created 0600 in the owner's own folder), so that no other user can hold it. The lock
// belongs to this object's own opening of the file, so it keeps out other processes and the other copies of
// the plugin a host has loaded alike. Held from construction until destruction when taken within the wait.
class PreferenceFileLock
{
public:
    PreferenceFileLock(juce::File const& preferencesFile, int timeoutMs);
    ~PreferenceFileLock();

    PreferenceFileLock(PreferenceFileLock const&) = delete;
    PreferenceFileLock& operator=(PreferenceFileLock const&) = delete;

    // Whether the lock is held, or why not.
    juce::Result const& getStatus() const { return status; }

    // "<preferences file name>.lock" beside it.
    static juce::File lockFileOf(juce::File const& preferencesFile);

private:
    int descriptor = -1;
    juce::Result status = juce::Result::ok();
};
