/*
 * Parses the bytes through GuardedXmlDocument and converts the result into a value tree; null data
 * or a refused parse gives an invalid tree.
 */
#include "document/XmlValueTreeReader.h"

#include "services/GuardedXmlDocument.h"

juce::ValueTree XmlValueTreeReader::read(void const* data, std::size_t size)
{
    if (data == nullptr)
        return {};
    auto const xml = GuardedXmlDocument::parse(std::string_view(static_cast<char const*>(data), size));
    return xml != nullptr ? juce::ValueTree::fromXml(*xml) : juce::ValueTree{};
}
