#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Reads a value tree written as XML (juce::ValueTree::createXml) from untrusted bytes: the bytes up to
// the first zero byte as UTF-8 text. Whatever GuardedXmlDocument refuses gives an invalid tree.
class XmlValueTreeReader
{
public:
    static juce::ValueTree read(void const* data, std::size_t size);
};
