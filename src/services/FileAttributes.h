#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Access permissions and owning accounts of a file, as the system's stat call reports them.
struct FileAttributes
{
    int permissions = 0; // the permission bits, such as 0644
    juce::String ownerName;
    juce::String groupName;

    // The attributes of an existing file that is not a folder; nothing otherwise. Accounts the
    // system cannot name read as empty texts.
    static std::optional<FileAttributes> query(const juce::File& file);
};
