#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Replaces a file's content so that a reader finds either the old file or the new one whole: the bytes go to
// a new hidden file in the target's folder, which reaches the disk before it takes the target's place by a
// rename. It keeps the permission bits of the file it replaces; a new file gets the mode any new file gets.
// A failure leaves the target as it was and no file behind, and gives the system's words for its cause
// (strerror), such as "No space left on device".
class ReplacingFileWriter
{
public:
    static juce::Result write(juce::File const& target, std::string_view bytes);
};
