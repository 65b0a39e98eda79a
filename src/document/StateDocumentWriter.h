#pragma once

#include "document/StateDocumentFormat.h"

#include <juce_data_structures/juce_data_structures.h>

// Writes an encoded state document in one of the four formats, appending it to a memory block.
class StateDocumentWriter
{
public:
    static void write(juce::ValueTree const& document, StateDocumentFormat format, juce::MemoryBlock& target);

private:
    static void writeBinary(juce::ValueTree const& document, juce::MemoryBlock& target);
    static void writeZip(juce::ValueTree const& document, juce::MemoryBlock& target);
    static void writeXml(juce::ValueTree const& document, juce::OutputStream& stream);
    static void writeZipFile(juce::ValueTree const& document, juce::MemoryBlock& target);
};
