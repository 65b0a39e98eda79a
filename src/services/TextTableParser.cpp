/*
 * Parses the text table's line format. It splits the source into lines, takes each line that is
 * not skipped as an identifier, and gathers the indented lines after it into that entry's raw
 * text. A bad identifier line or a repeated identifier adds a numbered error, and parsing goes on.
 * A repeat's text lines are still consumed but dropped.
 */
#include "services/TextTableParser.h"

#include "services/FormatPositional.h"
#include "services/TextPatterns.h"

#include <unordered_set>

namespace
{
constexpr std::string_view whiteSpace = " \t\n\v\f\r";

std::string_view trimEnd(std::string_view text) noexcept
{
    const auto last = text.find_last_not_of(whiteSpace);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text) noexcept
{
    const auto first = text.find_first_not_of(whiteSpace);
    return first == std::string_view::npos ? std::string_view() : trimEnd(text.substr(first));
}

bool endsWithEscapedBreak(const std::string& text) noexcept
{
    const auto size = text.size();
    return size >= 2 && text[size - 2] == '\\' && (text[size - 1] == 'n' || text[size - 1] == 't');
}

int lineNumber(size_t index) noexcept
{
    // Numbers start at 1 and are clamped to INT_MAX, so the conversion to int cannot wrap on a
    // huge input.
    return static_cast<int>(std::min<size_t>(index + 1, static_cast<size_t>(INT_MAX)));
}
} // namespace

TextTableParser::Result TextTableParser::parse(std::string_view source)
{
    Result result;
    std::unordered_set<juce::String> known;
    const auto lines = splitLines(source);
    for (size_t index = 0; index < lines.size();)
    {
        if (isSkipped(lines[index]))
        {
            ++index;
            continue;
        }
        // Only trailing whitespace is trimmed. An indented line here, such as a text line with no
        // identifier above it, fails the identifier check and is reported.
        const auto identifier = trimEnd(lines[index]);
        if (!TextPatterns::isIdentifier(identifier))
        {
            result.errors.add(
                formatPositional("[line:{0}] PARSE ERROR: Expecting text ID", lineNumber(index)));
            ++index;
            continue;
        }
        const auto id = juce::String::fromUTF8(identifier.data(), static_cast<int>(identifier.size()));
        const auto isNew = known.insert(id).second;
        if (!isNew)
            result.errors.add(
                formatPositional("[line:{0}] PARSE ERROR: ID defined twice: {1}", lineNumber(index), id));
        // The increment moves past the identifier line, and gatherText leaves index at the line
        // that ended the entry, so the loop resumes there with no further step.
        auto text = gatherText(lines, ++index);
        if (isNew)
            result.entries.push_back({id, std::move(text)});
    }
    return result;
}

// Lines end at a line feed, a carriage return with or without a line feed, or a zero byte.
std::vector<std::string_view> TextTableParser::splitLines(std::string_view source)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < source.size(); ++i)
    {
        const char c = source[i];
        if (c != '\n' && c != '\r' && c != '\0')
            continue;
        lines.push_back(source.substr(start, i - start));
        // A carriage return followed by a line feed ends one line, not two, so "a\r\n\r\nb" gives
        // "a", "" and "b". A terminator at the very end adds no empty last line.
        if (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < source.size())
        lines.push_back(source.substr(start));
    return lines;
}

// Blank lines and comment lines, indented or not.
bool TextTableParser::isSkipped(std::string_view line) noexcept
{
    const auto content = trim(line);
    return content.empty() || content.front() == '#';
}

bool TextTableParser::isTextLine(std::string_view line) noexcept
{
    return line.starts_with('\t') || line.starts_with("    ");
}

// Joins the entry's text lines from `index` on with single spaces (none after an escaped line break or tab)
// and leaves `index` at the line that ended the entry.
std::string TextTableParser::gatherText(const std::vector<std::string_view>& lines, size_t& index)
{
    std::string text;
    for (; index < lines.size(); ++index)
    {
        // Blank and comment lines between text lines are passed over without ending the entry.
        if (isSkipped(lines[index]))
            continue;
        if (!isTextLine(lines[index]))
            break;
        // A line ending in a literal backslash-n, such as Hello\n, joins the next line "world"
        // with no space, giving Hello\nworld. Plain lines "Hello" and "world" give "Hello world".
        if (!text.empty() && !endsWithEscapedBreak(text))
            text.push_back(' ');
        text.append(trim(lines[index]));
    }
    return text;
}
