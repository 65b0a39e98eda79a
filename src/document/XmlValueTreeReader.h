#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <string_view>

// Reads a value tree written as XML (juce::ValueTree::createXml) from untrusted bytes: the bytes up to
// the first zero byte as UTF-8 text. Invalid UTF-8, a DTD, a processing instruction after the start, or
// elements nested deeper than the tree limit give an invalid tree: JUCE's parser recurses once per
// level and would exhaust the stack, and hangs on some misplaced processing instructions.
class XmlValueTreeReader
{
public:
    static juce::ValueTree read(void const* data, std::size_t size);

private:
    static bool nestsTooDeep(std::string_view text);
    static std::size_t endOfTag(std::string_view text, std::size_t from);
};
