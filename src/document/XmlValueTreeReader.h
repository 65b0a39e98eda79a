#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Reads a value tree written as XML (juce::ValueTree::createXml) from untrusted bytes: the bytes up to
// the first zero byte as UTF-8 text. Invalid UTF-8, or a text XmlDocumentGuard does not admit, gives an
// invalid tree.
class XmlValueTreeReader
{
public:
    static juce::ValueTree read(void const* data, std::size_t size);
};
