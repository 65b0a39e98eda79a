#pragma once

#include <juce_core/juce_core.h>

#include <sys/types.h>

#include <cstddef>

// Reads a file that any program may have put in our place. Only a regular file is opened: opening a FIFO
// waits for a writer, and a device may never end. No more than the limit is read.
class RegularFileReader
{
public:
    // The reason given for an existing entry that is neither a regular file nor a folder.
    static constexpr char const* notRegularFile = "Not a regular file";

    struct Outcome
    {
        // A failure in the system's words (as JUCE's streams give them), "Is a directory" for a folder.
        juce::Result status = juce::Result::ok();
        juce::MemoryBlock bytes;
    };

    static Outcome read(juce::File const& file, std::size_t limit);

    // Why an entry of that mode (stat's st_mode) is not taken as a file: "Is a directory" for a folder,
    // notRegularFile for a FIFO, a device or a socket; ok for a regular file.
    static juce::Result refusalOf(mode_t mode);
};
