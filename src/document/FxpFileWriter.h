#pragma once

#include "services/ReplacingFileWriter.h"

#include <juce_core/juce_core.h>

// Writes a preset file: the bank header, then the document. The file replaces the target whole (through a
// link, the file it leads to), so a failed write leaves an existing file as it was.
class FxpFileWriter
{
public:
    // The preset file's bytes: the bank header, then the document.
    static juce::MemoryBlock fileOf(juce::MemoryBlock const& document);
    // Fails, with the system's words for the cause where it gave some, when the file could not be written
    // completely or could not replace the target; names the file it wrote or would have written.
    static ReplacingFileWriter::Written write(juce::File const& target, juce::MemoryBlock const& document);
};
