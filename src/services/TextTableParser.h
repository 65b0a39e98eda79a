#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>
#include <vector>

// Reads the text table's line format into raw texts by identifier: identifier lines in the first column,
// text lines indented by a tab or four spaces, "#" comments and blank lines anywhere.
class TextTableParser
{
public:
    struct Entry
    {
        juce::String id;
        std::string rawText; // UTF-8, references and escapes not yet resolved
    };

    struct Result
    {
        std::vector<Entry> entries; // in source order; the first definition of an identifier wins
        juce::StringArray errors;
    };

    static Result parse(std::string_view source);

private:
    static std::vector<std::string_view> splitLines(std::string_view source);
    static bool isSkipped(std::string_view line) noexcept;
    static bool isTextLine(std::string_view line) noexcept;
    static std::string gatherText(const std::vector<std::string_view>& lines, size_t& index);
};
