#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Splits a text with inline region markup into plain and bracketed regions: "[text|kind|parameter|...]",
// with "^" taking the next character literally. Positions count code points of the text shown.
class RegionParser
{
public:
    struct Region
    {
        juce::Range<int> range;
        juce::String text;
        juce::String kind;
        juce::StringArray parameters;
    };

    // The regions in text order. Malformed markup gives a shorter list: a "]" or "|" outside brackets
    // ends the text, an unclosed bracket drops its region.
    static std::vector<Region> parse(juce::String const& markup);

    // A data text (a file name, a system value, a message from outside) ready to go into a marked-up
    // text: every markup character is escaped, so all of it is shown.
    static juce::String escape(juce::String const& text);

private:
    enum class Mark
    {
        none,
        open,
        close,
        bar,
        end
    };

    struct Token
    {
        Mark mark = Mark::none;
        juce::String text;
        int length = 0;
    };

    static std::vector<Token> tokenise(juce::String const& markup);
    static std::vector<Region> buildRegions(std::vector<Token> const& tokens);
    static Mark markOf(juce::juce_wchar character);
};
