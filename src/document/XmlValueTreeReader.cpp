#include "document/XmlValueTreeReader.h"

#include "document/XmlDocumentGuard.h"

#include <cstring>
#include <limits>

juce::ValueTree XmlValueTreeReader::read(void const* data, std::size_t size)
{
    if (data == nullptr || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {};
    auto const* characters = static_cast<char const*>(data);
    auto const* terminator = static_cast<char const*>(std::memchr(characters, 0, size));
    auto const length =
        static_cast<int>(terminator != nullptr ? static_cast<std::size_t>(terminator - characters) : size);
    if (!juce::CharPointer_UTF8::isValidString(characters, length) ||
        !XmlDocumentGuard::admits(std::string_view(characters, static_cast<std::size_t>(length))))
        return {};
    auto const text = juce::String::fromUTF8(characters, length);
    auto const xml = juce::XmlDocument::parse(text);
    return xml != nullptr ? juce::ValueTree::fromXml(*xml) : juce::ValueTree{};
}
