#pragma once

#include <juce_core/juce_core.h>

// Writes a preset file: the bank header, then the document. The file replaces the target whole, so a failed
// write leaves an existing file as it was.
class FxpFileWriter
{
public:
    // Fails, with the system's words for the cause where it gave some, when the file could not be written
    // completely or could not replace the target.
    static juce::Result write(juce::File const& target, juce::MemoryBlock const& document);
};
