#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Reads the bytes of a chosen preset file, at most one byte more than the largest document allowed
// (enough for the document locator to refuse a file that is too large).
class FxpFileReader
{
public:
    // Nothing when the file does not exist, is no regular file or cannot be opened.
    static std::optional<juce::MemoryBlock> read(juce::File const& file);
};
