/*
 * Tests the two wrapping helpers. atSpacesAndSeparators wraps a plain string using a caller's
 * length function, breaking at spaces, after a slash or backslash, or between characters when a
 * word has no such break. breakOverlongLines reshapes a laid-out juce::TextLayout so an overlong
 * word breaks the same way and every line fits the width. The layout helpers lay text out in two
 * coloured runs, break it, and read each line back through the runs' string ranges.
 */
#include "ui/elements/TextWrap.h"

#include <gtest/gtest.h>

TEST(TextWrap, BreaksAtSpacesAndPathSeparatorsElseBetweenCharacters)
{
    struct Case
    {
        char const* text;
        float width;
        char const* wrapped;
    };
    // One unit per character.
    auto const length = [](juce::String const& line) { return static_cast<float>(line.length()); };
    // In the path cases each line ends on a separator at exactly the width ("/usr/lib/vst3/" is 14
    // units). A space at a break is dropped, and an existing newline is kept.
    Case const cases[] = {
        {"fits as it is", 20, "fits as it is"},
        {"/usr/lib/vst3/Tovrel 2.vst3/Contents", 14, "/usr/lib/vst3/\nTovrel 2.vst3/\nContents"},
        {"C:\\Program Files\\Common Files\\VST3", 17, "C:\\Program Files\\\nCommon Files\\VST3"},
        {"two words", 5, "two\nwords"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"first line\nsecond", 6, "first\nline\nsecond"},
        {"", 5, ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(TextWrap::atSpacesAndSeparators(c.text, length, c.width), juce::String(c.wrapped))
            << c.text;
}

namespace text_wrap_test
{
namespace
{
// Two colours, so that a line may hold two runs.
juce::AttributedString attributedOf(juce::String const& text)
{
    juce::AttributedString attributed;
    attributed.append(text.substring(0, 6), juce::Font(15.0f), juce::Colours::white);
    attributed.append(text.substring(6), juce::Font(15.0f), juce::Colours::yellow);
    return attributed;
}

juce::TextLayout laidOut(juce::String const& text, float width)
{
    juce::TextLayout layout;
    layout.createLayout(attributedOf(text), width);
    TextWrap::breakOverlongLines(layout, text, width);
    return layout;
}

// Each line's characters, as its glyphs keep their indices in the text.
juce::StringArray linesOf(juce::TextLayout const& layout, juce::String const& text)
{
    juce::StringArray lines;
    for (auto const& line : layout)
    {
        juce::String shown;
        for (auto const* run : line.runs)
            shown += text.substring(run->stringRange.getStart(), run->stringRange.getEnd());
        lines.add(shown);
    }
    return lines;
}
} // namespace
} // namespace text_wrap_test

using namespace text_wrap_test;

// JUCE breaks only at white space: a web address wider than the line would run past it and be cut off.
TEST(TextWrap, AnOverlongWordBreaksAfterASeparatorAndEveryCharacterStays)
{
    juce::String const text =
        "By hand:\nhttps://morvane.example/update?product=tv2&version=2.0.9\nThen again.";
    float const width = 150.0f;
    auto const layout = laidOut(text, width);
    auto const lines = linesOf(layout, text);

    // Apart from spaces and newlines, every character shows up exactly once and in order.
    EXPECT_EQ(lines.joinIntoString("").removeCharacters(" \n"), text.removeCharacters(" \n"));
    ASSERT_GT(lines.size(), 4);
    // The first line holds "By hand:", so the address begins on the second line and breaks after a
    // slash.
    EXPECT_TRUE(lines[1].endsWith("/")) << lines[1];
    EXPECT_TRUE(lines[lines.size() - 2].trim().endsWith("2.0.9")) << lines.joinIntoString("|");
    float bottom = 0.0f;
    for (auto const& line : layout)
    {
        EXPECT_LE(line.getLineBoundsX().getLength(), width);
        // Each line starts no higher than the previous line's bottom, within 0.01.
        EXPECT_GE(line.getLineBoundsY().getStart(), bottom - 0.01f) << "lines lie below one another";
        bottom = line.getLineBoundsY().getEnd();
    }
    EXPECT_LE(layout.getWidth(), width);
    // The layout's height ends at the last line's bottom.
    EXPECT_NEAR(layout.getHeight(), bottom, 0.01f);
}

TEST(TextWrap, ALayoutThatFitsStaysAsItIs)
{
    juce::String const text = "Short words only";
    juce::TextLayout expected;
    expected.createLayout(attributedOf(text), 60.0f);
    auto const layout = laidOut(text, 60.0f);
    // A fitting text keeps the same line count and origins as a plain createLayout.
    ASSERT_EQ(layout.getNumLines(), expected.getNumLines());
    for (int i = 0; i < layout.getNumLines(); ++i)
        EXPECT_EQ(layout.getLine(i).lineOrigin, expected.getLine(i).lineOrigin);
}
