/*
 * Hand-written matchers for the table's patterns over UTF-8 bytes: identifier checks, braced
 * references and placeholders, and \x byte escapes. findReference and findPlaceholder share
 * findBraced and differ only in the opener. Both measure the name with identifierEnd. Each search
 * returns the first match at or after `from`, as byte offsets.
 */
#include "services/TextPatterns.h"

namespace
{
bool isAlphanumeric(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isIdentifierStart(char c) noexcept
{
    return c == '_' || (isAlphanumeric(c) && !(c >= '0' && c <= '9'));
}

bool isIdentifierPart(char c) noexcept
{
    return c == '_' || isAlphanumeric(c);
}
} // namespace

bool TextPatterns::isIdentifier(std::string_view text) noexcept
{
    return !text.empty() && identifierEnd(text, 0) == text.size();
}

std::optional<TextPatterns::Match> TextPatterns::findReference(std::string_view text, size_t from) noexcept
{
    return findBraced(text, from, "{@");
}

std::optional<TextPatterns::Match> TextPatterns::findPlaceholder(std::string_view text, size_t from) noexcept
{
    // A reference such as "{@a}" is never a placeholder, because the '@' after the "{" cannot
    // start an identifier.
    return findBraced(text, from, "{");
}

std::optional<TextPatterns::Match> TextPatterns::findByteEscape(std::string_view text, size_t from) noexcept
{
    for (auto p = text.find("\\x", from); p != std::string_view::npos; p = text.find("\\x", p + 1))
    {
        // Any two letters or digits qualify, as in the header's pattern, and byteValue later keeps
        // only the hex digits among them. A "\x" without two more bytes is passed over.
        if (p + 4 <= text.size() && isAlphanumeric(text[p + 2]) && isAlphanumeric(text[p + 3]))
            return Match{p, p + 4, p, p + 2, 2};
    }
    return std::nullopt;
}

// The leading character is either nothing (only at `from`) or one character that is not a backslash.
std::optional<TextPatterns::Match> TextPatterns::findBraced(std::string_view text, size_t from,
                                                            std::string_view opener) noexcept
{
    for (auto p = text.find(opener, from); p != std::string_view::npos; p = text.find(opener, p + 1))
    {
        // An escaped opener is skipped and the search goes on from the next byte, so "\{a}{b}"
        // yields "{b}". At `from` no leading character is checked, since "^" matches there.
        if (p > from && text[p - 1] == '\\')
            continue;
        const auto nameStart = p + opener.size();
        const auto nameEnd = identifierEnd(text, nameStart);
        if (nameEnd == nameStart || nameEnd >= text.size() || text[nameEnd] != '}')
            continue;
        // For "x{a}" searched from 0, the match is start 0, end 4, braceStart 1, groupStart 2 and
        // groupLength 1; the leading 'x' belongs to the match.
        return Match{p == from ? p : p - 1, nameEnd + 1, p, nameStart, nameEnd - nameStart};
    }
    return std::nullopt;
}

// End of the identifier starting at `start`, or `start` when none starts there.
size_t TextPatterns::identifierEnd(std::string_view text, size_t start) noexcept
{
    if (start >= text.size() || !isIdentifierStart(text[start]))
        return start;
    auto end = start + 1;
    while (end < text.size() && isIdentifierPart(text[end]))
        ++end;
    return end;
}
