#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Reads named entries of a zip archive held in memory.
class ZipEntryReader
{
public:
    // Bytes that are no archive hold no entry.
    ZipEntryReader(void const* data, std::size_t size);

    // Whether the archive has an entry named entryName (letter case ignored).
    bool holds(juce::String const& entryName) const;

    // The whole entry named entryName (letter case ignored; the first such entry); nothing when the
    // archive holds no such entry, the entry is damaged or cut short, or it unpacks to more than
    // maxBytes.
    std::optional<juce::MemoryBlock> readEntry(juce::String const& entryName, std::size_t maxBytes);

    static std::optional<juce::MemoryBlock> read(void const* data, std::size_t size,
                                                 juce::String const& entryName, std::size_t maxBytes);

private:
    static juce::MemoryBlock paddedCopy(void const* data, std::size_t size);
    static std::optional<juce::MemoryBlock> readAll(juce::InputStream& entry, std::size_t maxBytes);

    juce::MemoryBlock archive;
    juce::ZipFile zip;
};
