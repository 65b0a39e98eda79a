/*
 * Parses markup text into regions, each with a range in shown characters, its shown text, an
 * optional kind and parameters, and checks that escaping makes any data text show unchanged.
 * Brackets hold a text, a kind and parameters separated by bars, and a caret escapes the next
 * character.
 */
#include "ui/elements/RegionParser.h"
#include "ui/support/MarkupText.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct ExpectedRegion
{
    int start;
    int end;
    juce::String text;
    // Plain text regions have no kind and no parameters.
    juce::String kind = {};
    juce::StringArray parameters = {};
};

// Builds the string from UTF-8 bytes, so a multibyte character counts as one position in the
// expected ranges.
juce::String utf8(const char* text)
{
    return juce::String::fromUTF8(text);
}

void expectRegions(juce::String const& markup, std::vector<ExpectedRegion> const& expected)
{
    // Failures name the markup and then the region index.
    SCOPED_TRACE(markup);
    const auto regions = RegionParser::parse(markup);
    ASSERT_EQ(regions.size(), expected.size());
    for (size_t i = 0; i < regions.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(regions[i].range, juce::Range<int>(expected[i].start, expected[i].end));
        EXPECT_EQ(regions[i].text, expected[i].text);
        EXPECT_EQ(regions[i].kind, expected[i].kind);
        EXPECT_EQ(regions[i].parameters, expected[i].parameters);
    }
}
} // namespace

TEST(RegionParser, Markup)
{
    struct Case
    {
        juce::String markup;
        std::vector<ExpectedRegion> regions;
    };
    // Ranges count shown characters, not markup, so "manual" covers 9 to 15. Empty fields are
    // dropped before the text, kind and parameters are assigned, so "[|link]" shows "link" as
    // text. A caret before any character shows that character, and a trailing caret shows nothing.
    const std::vector<Case> cases{
        {"", {}},
        {"Hello", {{0, 5, "Hello"}}},
        {"Read the [manual|link|help] first.",
         {{0, 9, "Read the "}, {9, 15, "manual", "link", {"help"}}, {15, 22, " first."}}},
        {"[go|link|https://a.example|second]", {{0, 2, "go", "link", {"https://a.example", "second"}}}},
        {"[bold|e]", {{0, 4, "bold", "e"}}},
        {"[only text]", {{0, 9, "only text"}}},
        {"[a||b]", {{0, 1, "a", "b"}}},
        {"[|link]", {{0, 4, "link"}}},
        {"[]x", {{0, 1, "x"}}},
        {"50^% ^[note^]", {{0, 10, "50% [note]"}}},
        {"a^^b", {{0, 3, "a^b"}}},
        {"end^", {{0, 3, "end"}}},
        {"[x|k^|j]", {{0, 1, "x", "k|j"}}},
        // Stray marks as the markup reads them: the rest of a data text is lost unless escaped.
        {"a|b", {{0, 1, "a"}}},
        {"a]b", {{0, 1, "a"}}},
        {"x[y", {{0, 1, "x"}}},
        {"[a[b]", {{1, 2, "b"}}},
        {utf8("[gr\xc3\xb6\xc3\x9f"
              "e|k]"),
         {{0, 5,
           utf8("gr\xc3\xb6\xc3\x9f"
                "e"),
           "k"}}},
        {utf8("\xe2\x86\x92 [\xf0\x9f\x94\x97|link|x] ok"),
         {{0, 2, utf8("\xe2\x86\x92 ")}, {2, 3, utf8("\xf0\x9f\x94\x97"), "link", {"x"}}, {3, 6, " ok"}}},
    };
    for (const auto& c : cases)
        expectRegions(c.markup, c.regions);
}

TEST(RegionParser, EscapedDataTextsShowEveryCharacter)
{
    for (const auto& data : {juce::String("a|b"), juce::String("a]b"), juce::String("x[y"),
                             juce::String("[a[b]"), juce::String("^[]|^"), juce::String("50% [note]"),
                             utf8("Preset [gr\xc3\xb6\xc3\x9f"
                                  "e] | ^1")})
    {
        SCOPED_TRACE(data);
        // An escaped text shows unchanged both alone and inside a bracketed region.
        EXPECT_EQ(shownOfMarkup(RegionParser::escape(data)), data);
        EXPECT_EQ(shownOfMarkup("Name: [" + RegionParser::escape(data) + "|e] end"),
                  "Name: " + data + " end");
    }
    // Each of "[", "]", "|" and "^" gets a caret in front; other characters stay as they are.
    EXPECT_EQ(RegionParser::escape("a[b]c|d^e"), "a^[b^]c^|d^^e");
}
