#pragma once

#include "services/FileStamp.h"
#include "services/PreferenceStore.h"

#include <map>
#include <memory>
#include <mutex>

// Keeps the preferences of each application id in a property-list file "<application id>.plist"
// inside one folder. A read parses the file only when it changed since this store last read it, so
// values written by other instances and processes are seen at once; every write replaces the file
// (through a symbolic link, the preferences file it leads to) atomically under a lock shared with the user's
// other processes. Only a regular file is read: anything else reads as empty preferences, and a write sets an
// entry it cannot read aside under another name (and leaves a folder alone) once its own file is whole on the
// disk. A write whose file the reader would refuse, that cannot follow a link, or that fails on the disk
// leaves the file (or the entry it cannot read) as it was and says why, naming the file. A folder in a home
// that JUCE names from a name that is not UTF-8 (HomeFolder) is not the user's: nothing there is read or
// made, and a write says why.
class FilePreferenceStore : public PreferenceStore
{
public:
    explicit FilePreferenceStore(const juce::File& folderToUse);

    // The folder that holds the user's preferences: "Preferences" in the application-data folder.
    static juce::File getUserFolder();

    // None where the folder lies in a home that is not the user's.
    juce::File getFile(const juce::String& applicationId) const override;

    juce::String read(const juce::String& applicationId, const juce::String& name) override;
    juce::Result write(const juce::String& applicationId, const juce::String& name,
                       const juce::String& value) override;

private:
    // A file's dictionary as read when the file had the stamp; none when the file was refused.
    struct Snapshot
    {
        FileStamp stamp;
        std::shared_ptr<const juce::XmlElement> dictionary;
    };

    juce::File fileOf(const juce::String& applicationId) const;
    Snapshot current(const juce::File& file);
    void remember(const juce::File& file, Snapshot snapshot);
    juce::Result writeLocked(const juce::File& file, const juce::String& name, const juce::String& value);

    const juce::File folder;
    std::mutex snapshotsMutex;
    std::map<juce::String, Snapshot> snapshots; // by the file's full path
};
