#include "document/ZipEntryReader.h"

ZipEntryReader::ZipEntryReader(void const* data, std::size_t size)
    : archive(paddedCopy(data, size)), zip(new juce::MemoryInputStream(archive, false), true)
{
}

bool ZipEntryReader::holds(juce::String const& entryName) const
{
    return zip.getIndexOfFileName(entryName, true) >= 0;
}

std::optional<juce::MemoryBlock> ZipEntryReader::readEntry(juce::String const& entryName,
                                                           std::size_t maxBytes)
{
    auto const index = zip.getIndexOfFileName(entryName, true);
    if (index < 0)
        return std::nullopt;
    std::unique_ptr<juce::InputStream> const entry(zip.createStreamForEntry(index));
    if (entry == nullptr)
        return std::nullopt;
    auto content = readAll(*entry, maxBytes);
    // A complete entry unpacks to exactly the size its directory record states.
    if (!content || static_cast<juce::int64>(content->getSize()) != zip.getEntry(index)->uncompressedSize)
        return std::nullopt;
    return content;
}

std::optional<juce::MemoryBlock> ZipEntryReader::read(void const* data, std::size_t size,
                                                      juce::String const& entryName, std::size_t maxBytes)
{
    return ZipEntryReader(data, size).readEntry(entryName, maxBytes);
}

juce::MemoryBlock ZipEntryReader::paddedCopy(void const* data, std::size_t size)
{
    juce::MemoryBlock copy;
    if (data != nullptr)
        copy.append(data, size);
    // JUCE decodes entry names up to a few bytes past their end while a UTF-8 sequence continues;
    // zero bytes after the archive keep that inside the buffer.
    copy.append("\0\0\0\0", 4);
    return copy;
}

std::optional<juce::MemoryBlock> ZipEntryReader::readAll(juce::InputStream& entry, std::size_t maxBytes)
{
    juce::MemoryOutputStream content;
    char buffer[16384];
    for (;;)
    {
        auto const count = entry.read(buffer, static_cast<int>(sizeof buffer));
        if (count <= 0)
            return content.getMemoryBlock();
        if (content.getDataSize() + static_cast<std::size_t>(count) > maxBytes)
            return std::nullopt;
        content.write(buffer, static_cast<std::size_t>(count));
    }
}
