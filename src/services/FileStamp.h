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
        other,       // a FIFO, a device or a socket
        unexaminable // the system refused to tell, for another reason than that nothing is there
    };

    Kind kind = Kind::missing;
    juce::uint64 device = 0;
    juce::uint64 inode = 0;
    juce::int64 size = 0;
    juce::int64 modifiedNs = 0;
    juce::int64 changedNs = 0;
    // Why the path could not be examined (errno): ENOENT when missing, 0 when examined.
    int error = 0;

    // The stamp of the entry a symbolic link leads to; missing only when the system finds nothing there.
    static FileStamp of(juce::File const& file);

    bool operator==(FileStamp const&) const = default;
};
