#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Replaces a file's content so that a reader finds either the old file or the new one whole: the bytes go to
// a new hidden file in the target's folder, which reaches the disk before it takes the target's place by a
// rename. It keeps the permission bits of the file it replaces; a new file gets the mode any new file gets.
// Through a symbolic link it replaces the file the link leads to (made there when missing) in that file's own
// folder, and the link stays. A folder is never replaced. A failure leaves the target as it was and no file
// behind, and gives the system's words for its cause (strerror), such as "No space left on device".
class ReplacingFileWriter
{
public:
    // What a write does with a symbolic link at the target's place.
    enum class AtLink
    {
        writeThrough,
        replaceTheLink
    };

    struct Written
    {
        juce::Result status;
        // The file replaced, or that could not be: the file a link leads to, or the path where the system
        // refused to follow it.
        juce::File file;
    };

    static Written write(juce::File const& target, std::string_view bytes,
                         AtLink atLink = AtLink::writeThrough);
};
