/*
 * Reads a preset file whole, capped one byte past the document limit, giving nothing for a
 * non-file, an unopened stream or a failed read.
 */
#include "document/FxpFileReader.h"

#include "services/StateDocumentLimits.h"

std::optional<juce::MemoryBlock> FxpFileReader::read(juce::File const& file)
{
    if (!file.existsAsFile())
        return std::nullopt;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return std::nullopt;
    juce::MemoryBlock bytes;
    stream.readIntoMemoryBlock(bytes, static_cast<ssize_t>(StateDocumentLimits::maxBytes + 1));
    if (stream.getStatus().failed())
        return std::nullopt;
    return bytes;
}
