#pragma once

#include <juce_core/juce_core.h>

// Why a preset file could not be written or read, so that the user is told in plain words: a missing folder
// or file, no permission, a read-only file system, a folder or something that is no
// file in the file's place, a full disk; anything else only the system can name.
class FxpFileFailure
{
public:
    enum class Cause
    {
        folderMissing,
        fileMissing,
        noWritePermission, // into the folder
        noReadPermission,  // of the file
        readOnlyFileSystem,
        folder,
        notRegularFile,          // read
        notRegularFileToReplace, // where the file is written
        diskFull,
        other
    };

    static Cause causeOfSave(juce::File const& target, juce::Result const& written);
    static Cause causeOfLoad(juce::Result const& read);
};
