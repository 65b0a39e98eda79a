#include "document/XmlValueTreeReader.h"

#include "document/StateDocumentLimits.h"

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
    if (!juce::CharPointer_UTF8::isValidString(characters, length))
        return {};

    std::string_view const bytes(characters, static_cast<std::size_t>(length));
    // JUCE's parser loops forever on a processing instruction inside an element followed by text.
    if (bytes.find("<!DOCTYPE") != std::string_view::npos || bytes.find("<?", 1) != std::string_view::npos ||
        nestsTooDeep(bytes))
        return {};
    auto const text = juce::String::fromUTF8(characters, length);
    auto const xml = juce::XmlDocument::parse(text);
    return xml != nullptr ? juce::ValueTree::fromXml(*xml) : juce::ValueTree{};
}

// Counts element nesting the way the parser will meet it, skipping declarations, comments, CDATA and
// quoted attribute values. Works on the UTF-8 bytes: every character it looks for is ASCII.
bool XmlValueTreeReader::nestsTooDeep(std::string_view text)
{
    auto skipPast = [text](std::size_t from, std::string_view end)
    {
        auto const found = text.find(end, from);
        return found == std::string_view::npos ? text.size() : found + end.size();
    };

    int depth = 0;
    for (auto i = text.find('<'); i < text.size(); i = text.find('<', i))
    {
        auto const rest = text.substr(i);
        if (rest.starts_with("<!--"))
            i = skipPast(i, "-->");
        else if (rest.starts_with("<![CDATA["))
            i = skipPast(i, "]]>");
        else if (rest.starts_with("<?"))
            i = skipPast(i, "?>");
        else if (rest.starts_with("</"))
        {
            --depth;
            i = skipPast(i, ">");
        }
        else if (rest.starts_with("<!"))
            i = skipPast(i, ">");
        else
        {
            auto const end = endOfTag(text, i + 1);
            if (text[end - 1] != '/' && ++depth > StateDocumentLimits::maxTreeDepth)
                return true;
            i = end + 1;
        }
    }
    return false;
}

// The position of the '>' that closes the tag whose contents start at from (or the text's end).
std::size_t XmlValueTreeReader::endOfTag(std::string_view text, std::size_t from)
{
    char quote = 0;
    for (auto j = from; j < text.size(); ++j)
    {
        auto const c = text[j];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return j;
    }
    return text.size();
}
