/*
 * Builds preset bytes as bank header plus document and writes them through the replacing writer. A
 * document over the limit is refused first.
 */
#include "document/FxpFileWriter.h"

#include "document/FxpHeader.h"
#include "services/StateDocumentLimits.h"

juce::MemoryBlock FxpFileWriter::fileOf(juce::MemoryBlock const& document)
{
    auto file = FxpHeader::create(static_cast<std::uint32_t>(document.getSize()));
    file.append(document.getData(), document.getSize());
    return file;
}

ReplacingFileWriter::Written FxpFileWriter::write(juce::File const& target, juce::MemoryBlock const& document)
{
    // A refused document touches no file and names the target as the file it would have written.
    if (document.getSize() > StateDocumentLimits::maxBytes)
        return {juce::Result::fail("The document is too large."), target};
    auto const file = fileOf(document);
    return ReplacingFileWriter::write(target, {static_cast<char const*>(file.getData()), file.getSize()});
}
