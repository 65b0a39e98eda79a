#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Replaces a file's content so that a reader finds either the old file or the new one whole: the bytes go to
// a new hidden file in the target's folder, which reaches the disk before it takes the target's place by a
// rename. It keeps the permission bits, the owner and the group of the file it replaces where the system lets
// it; where the group cannot be kept, the new file's group may do no more than everyone else. A new file gets
// the mode any new file gets. Through a symbolic link it replaces the file the link leads to (made there when
// missing) in that file's own folder, and the link stays. Only a regular file is replaced: a folder, a FIFO,
// a device or a socket stays, and the write fails at once as the reader refuses it. A failure leaves the
// target as it was and no file behind, and gives the system's words for its cause (strerror), such as "No
// space left on device".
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

    // Writes a new file in the target's place and keeps the entry that was there under the other name (in the
    // same folder) instead of replacing it: the entry is moved only once the new file is whole on the disk,
    // and moves back should the new file fail to take its place; where it cannot, the failure names where the
    // entry is. Whatever the entry is, a link (not followed), a FIFO, a device or a socket, it moves as it
    // is; a folder stays and the write fails. Neither move takes the place of an entry that appeared
    // meanwhile, also on a file system without a rename that refuses to replace (a second name is made and
    // the first removed; where the file system makes no second name either, the write fails). The new file
    // gets the mode any new file gets; between the two moves readers find nothing in the target's place.
    static Written writeSettingAside(juce::File const& target, std::string_view bytes,
                                     juce::File const& aside);

    // Whether a write would replace a regular file that is there (through a link, the file linked): what a
    // question before the write is about. False where nothing is there yet and where the write fails at once.
    static bool replacesAFile(juce::File const& target);
};
