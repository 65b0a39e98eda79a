#pragma once

#include <juce_core/juce_core.h>

// What the entry at a path is at one moment, as the system's stat call tells it. Two equal stamps of a path
// mean its file was neither changed nor replaced in between (a replacement through a temporary file brings
// another inode and change time).
struct FileStamp
{
    enum class Kind
    {
        missing,
        regular,
        folder,
        other // a FIFO, a device or a socket
    };

    Kind kind = Kind::missing;
    juce::uint64 device = 0;
    juce::uint64 inode = 0;
    juce::int64 size = 0;
    juce::int64 modifiedNs = 0;
    juce::int64 changedNs = 0;

    // The stamp of the entry a symbolic link leads to; missing when the path cannot be examined.
    static FileStamp of(juce::File const& file);

    bool operator==(FileStamp const&) const = default;
};
