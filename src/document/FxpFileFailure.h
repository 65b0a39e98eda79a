#pragma once

#include <juce_core/juce_core.h>

// Why a preset file could not be written or read, so that the user is told in plain words: a missing folder
// or file, a name that is not UTF-8, no permission, a read-only file system, a folder or something that is no
// file in the file's place, a full disk; anything else only the system can name.
class FxpFileFailure
{
public:
    enum class Cause
    {
        folderMissing,
        fileMissing,
        nameNotUtf8,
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
    static Cause causeOfLoad(juce::File const& chosen, juce::Result const& read);
    // Whether a dialog handed over the chosen file in place of a name that is not UTF-8: a path holding
    // U+FFFD, as JUCE's listing shows such a name, or zenity's "(null)" in the working folder, not on the
    // disk.
    static bool namesNoUtf8(juce::File const& chosen);
};
