#pragma once

#include <juce_core/juce_core.h>

// Why a preset file could not be written or read, so that the user is told in plain words: a missing folder
// or file, a name that is not UTF-8, no permission, a read-only file system, a folder or something that is no
// file in the file's place, a full disk; anything else only the system can name.
class FxpFileFailure
{
public:
    // The parameter that the file choosers (JUCE's, patched) add to the URL of a file chosen for a name that
    // is not UTF-8: a listed entry whose own bytes are not UTF-8, shown with U+FFFD, or zenity's "(null)" for
    // a name it could not convert.
    static constexpr char const* nameNotUtf8Mark = "nameNotUtf8";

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
    // Whether the chooser marked the choice as made for a name that is not UTF-8: its file is not the one
    // chosen.
    static bool isMarkedNameNotUtf8(juce::URL const& chosen);
};
