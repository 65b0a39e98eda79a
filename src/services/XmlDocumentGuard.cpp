#include "services/XmlDocumentGuard.h"

#include "services/StateDocumentLimits.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdint>

namespace XmlDocumentGuardHelpers
{
namespace
{
bool isNameCharacter(char c)
{
    return juce::CharacterFunctions::isLetterOrDigit(c) || c == '_' || c == '-' || c == ':' || c == '.';
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix)
{
    return text.size() >= lowerCasePrefix.size() &&
           std::equal(
               lowerCasePrefix.begin(), lowerCasePrefix.end(), text.begin(),
               [](char wanted, char c)
               { return wanted == juce::CharacterFunctions::toLowerCase(static_cast<unsigned char>(c)); });
}

// How many digits of the base come before a ';', when there are 1 to most of them and nothing else.
std::size_t digitsBefore(std::string_view text, int base, std::size_t most)
{
    auto const end = std::min(text.find(';'), text.size());
    auto const isDigit = [base](char c)
    {
        return base == 16 ? juce::CharacterFunctions::getHexDigitValue(static_cast<unsigned char>(c)) >= 0
                          : juce::CharacterFunctions::isDigit(c);
    };
    if (end == text.size() || end == 0 || end > most ||
        !std::all_of(text.begin(), text.begin() + end, isDigit))
        return 0;
    return end;
}

// The length after the '&' of one of the five named entities (in any case, as the parser compares them).
std::size_t namedEntityLength(std::string_view rest)
{
    for (std::string_view const name : {"amp;", "quot;", "apos;", "lt;", "gt;"})
        if (startsWithIgnoringCase(rest, name))
            return name.size();
    return 0;
}

// The parser appends any number it reads as a character: one beyond Unicode or a surrogate makes a text
// that no UTF-8 reader takes back, so a document saved after it would no longer load.
bool isUnicodeScalarValue(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    for (auto const c : digits)
        value = value * static_cast<std::uint64_t>(base) +
                static_cast<std::uint64_t>(
                    juce::CharacterFunctions::getHexDigitValue(static_cast<unsigned char>(c)));
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// The length after the '&' of a character reference to a Unicode scalar value, with no more digits than the
// parser reads.
std::size_t characterReferenceLength(std::string_view rest)
{
    auto const hex = startsWithIgnoringCase(rest, "#x");
    if (!hex && !rest.starts_with('#'))
        return 0;
    auto const digitsStart = hex ? std::size_t{2} : std::size_t{1};
    auto const base = hex ? 16 : 10;
    auto const digits = digitsBefore(rest.substr(digitsStart), base, hex ? 8 : 12);
    if (digits == 0 || !isUnicodeScalarValue(rest.substr(digitsStart, digits), base))
        return 0;
    return digitsStart + digits + 1;
}

// JUCE's decoder reads an overlong sequence as the character it spells: to the parser, "\xC0\xBC" is a '<'
// though neither byte is. In the shortest form every ASCII character is its own byte.
bool hasOverlongSequence(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        auto const lead = static_cast<unsigned char>(text[i]);
        auto const next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (lead == 0xC0 || lead == 0xC1 || (lead == 0xE0 && next < 0xA0) || (lead == 0xF0 && next < 0x90))
            return true;
    }
    return false;
}
} // namespace
} // namespace XmlDocumentGuardHelpers

bool XmlDocumentGuard::admits(std::string_view text)
{
    return !XmlDocumentGuardHelpers::hasOverlongSequence(text) && XmlDocumentGuard(text).document();
}

XmlDocumentGuard::XmlDocumentGuard(std::string_view textToCheck) : text(textToCheck) {}

// Walks the elements without recursion; depth counts the open elements as the parser's recursion will.
// The parser stops at the end of the root element, and so does the check.
bool XmlDocumentGuard::document()
{
    if (!prolog())
        return false;
    int depth = 0;
    do
    {
        if (at("</"))
        {
            if (!closingTag())
                return false;
            --depth;
        }
        else
        {
            bool opensElement = false;
            if (!tag(opensElement) || (opensElement && ++depth > StateDocumentLimits::maxTreeDepth))
                return false;
        }
    } while (depth > 0 && content());
    return depth == 0;
}

// An optional declaration at the very start, then white space and comments, an optional document type and
// white space and comments again up to the root element.
bool XmlDocumentGuard::prolog()
{
    if (at("<?xml") && !skipPast("<?xml", "?>"))
        return false;
    if (!skipComments() || (at("<!DOCTYPE") && (!documentType() || !skipComments())))
        return false;
    return at("<") && atNameCharacter(1);
}

// The parser skips a document type by counting '<' and '>' until they balance. What it declares is never
// used: entity() admits no entity a document type could define.
bool XmlDocumentGuard::documentType()
{
    position += std::string_view("<!DOCTYPE").size();
    for (int open = 1; open > 0; ++position)
    {
        if (position == text.size())
            return false;
        if (text[position] == '<')
            ++open;
        else if (text[position] == '>')
            --open;
    }
    return true;
}

bool XmlDocumentGuard::skipComments()
{
    for (skipWhitespace(); at("<!--"); skipWhitespace())
        if (!skipPast("<!--", "-->"))
            return false;
    return true;
}

// "<name", attributes, then "/>" or ">" (opensElement). No white space or comment before the name, no
// attribute without a quoted value, and nothing else inside the tag.
bool XmlDocumentGuard::tag(bool& opensElement)
{
    if (!count())
        return false;
    ++position;
    while (atNameCharacter())
        ++position;
    for (;;)
    {
        skipWhitespace();
        if (at("/>") || at(">"))
        {
            opensElement = at(">");
            position += opensElement ? 1 : 2;
            return true;
        }
        if (!atNameCharacter() || !attribute())
            return false;
    }
}

// name = "value" or name = 'value', white space allowed around the '='.
bool XmlDocumentGuard::attribute()
{
    if (!count())
        return false;
    while (atNameCharacter())
        ++position;
    skipWhitespace();
    if (!at("="))
        return false;
    ++position;
    skipWhitespace();
    return quotedValue();
}

bool XmlDocumentGuard::quotedValue()
{
    if (!at("\"") && !at("'"))
        return false;
    char const stops[] = {text[position++], '&'};
    for (;;)
    {
        position = std::min(text.find_first_of(std::string_view(stops, 2), position), text.size());
        if (position == text.size())
            return false;
        if (text[position] == stops[0])
        {
            ++position;
            return true;
        }
        if (!entity())
            return false;
    }
}

// Text, entities, comments and CDATA sections up to the next tag; false when the text ends first or holds
// markup the parser would read another way.
bool XmlDocumentGuard::content()
{
    for (;;)
    {
        position = std::min(text.find_first_of("<&", position), text.size());
        if (position == text.size())
            return false;
        if (at("&"))
        {
            if (!entity())
                return false;
        }
        else if (at("<!--"))
        {
            if (!skipPast("<!--", "-->"))
                return false;
        }
        else if (at("<![CDATA["))
        {
            // Each section becomes an element of its own.
            if (!count() || !skipPast("<![CDATA[", "]]>"))
                return false;
        }
        else
            return at("</") || atNameCharacter(1);
    }
}

// Any entity but the named five and character references the parser would look up in a document type,
// or else read back as markup.
bool XmlDocumentGuard::entity()
{
    auto const rest = text.substr(position + 1);
    auto const length = std::max(XmlDocumentGuardHelpers::namedEntityLength(rest),
                                 XmlDocumentGuardHelpers::characterReferenceLength(rest));
    position += 1 + length;
    return length > 0;
}

// The parser takes everything up to the next '>' for the end tag of the open element, whatever it names.
bool XmlDocumentGuard::closingTag()
{
    auto const end = text.find('>', position);
    if (end == std::string_view::npos)
        return false;
    position = end + 1;
    return true;
}

bool XmlDocumentGuard::skipPast(std::string_view start, std::string_view end)
{
    auto const found = text.find(end, position + start.size());
    if (found == std::string_view::npos)
        return false;
    position = found + end.size();
    return true;
}

bool XmlDocumentGuard::count()
{
    return ++items <= StateDocumentLimits::maxTreeItems;
}

void XmlDocumentGuard::skipWhitespace()
{
    while (position < text.size() && juce::CharacterFunctions::isWhitespace(text[position]))
        ++position;
}

bool XmlDocumentGuard::at(std::string_view token) const
{
    return text.substr(std::min(position, text.size())).starts_with(token);
}

bool XmlDocumentGuard::atNameCharacter(std::size_t offset) const
{
    return position + offset < text.size() &&
           XmlDocumentGuardHelpers::isNameCharacter(text[position + offset]);
}
