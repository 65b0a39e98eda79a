#pragma once

#include "services/PreferenceStore.h"

// Keeps the preferences of each application id in a property-list file "<application id>.plist"
// inside one folder. Every read parses the file again, so values written by other instances and
// processes are seen at once; every write replaces the file atomically under a lock shared with
// the other processes.
class FilePreferenceStore : public PreferenceStore
{
public:
    explicit FilePreferenceStore(const juce::File& folderToUse);

    // The folder that holds the user's preferences: "Preferences" in the application-data folder.
    static juce::File getUserFolder();

    juce::File getFile(const juce::String& applicationId) const override;

    juce::String read(const juce::String& applicationId, const juce::String& name) override;
    juce::Result write(const juce::String& applicationId, const juce::String& name,
                       const juce::String& value) override;

private:
    juce::Result writeLocked(const juce::File& file, const juce::String& name, const juce::String& value);

    const juce::File folder;
};
