#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Reads one named entry of a zip archive held in memory.
class ZipEntryReader
{
public:
    // The whole entry named entryName (letter case ignored; the first such entry); nothing when the
    // bytes are no archive, hold no such entry, the entry is damaged or cut short, or it unpacks to
    // more than maxBytes.
    static std::optional<juce::MemoryBlock> read(void const* data, std::size_t size,
                                                 juce::String const& entryName, std::size_t maxBytes);

private:
    static std::optional<juce::MemoryBlock> readAll(juce::InputStream& entry, std::size_t maxBytes);
};
