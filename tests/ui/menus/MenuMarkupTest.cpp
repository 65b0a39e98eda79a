/*
 * Tests the text markup helpers used by menus. They read a bracketed number or an eight-character
 * hex colour after a leading marker, or strip a prefix. Each consumes what it read from the text
 * and works only when the marker starts the text.
 */
#include "ui/menus/MenuMarkup.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
struct NumberCase
{
    const char* text;
    bool read;
    int number;
    const char* rest;
};

class BracketedNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(BracketedNumberTest, ReadsTheNumberAndKeepsWhatFollowsTheCloser)
{
    const auto& c = GetParam();
    juce::String text(c.text);
    int number = -99;
    // The opener is matched only at the start. On a match the text keeps what follows the closer,
    // or all of what follows the opener when no closer comes.
    EXPECT_EQ(MenuMarkup::readBracketedNumber("#{", '}', text, number), c.read);
    // A failed read leaves the number as it was, so -99 survives. A successful read with no digits
    // gives 0.
    EXPECT_EQ(number, c.read ? c.number : -99);
    EXPECT_EQ(text, juce::String(c.rest));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BracketedNumberTest,
    ::testing::Values(NumberCase{"#{24}Open", true, 24, "Open"}, NumberCase{"#{ -7}x", true, -7, "x"},
                      NumberCase{"#{12ab}x", true, 12, "x"}, NumberCase{"#{}x", true, 0, "x"},
                      NumberCase{"#{24", true, 0, "24"}, NumberCase{"#{abc}x", true, 0, "x"},
                      NumberCase{"#{99999999999}x", true, INT_MAX, "x"},
                      NumberCase{"#{-99999999999999999999999}x", true, INT_MIN, "x"},
                      NumberCase{"Open #{24}", false, 0, "Open #{24}"}, NumberCase{"", false, 0, ""}));

TEST(MenuMarkupTest, HexColoursReadEightCharactersOrEmptyTheText)
{
    juce::String text("#=FF00FF00Save");
    juce::Colour colour;
    ASSERT_TRUE(MenuMarkup::readHexColour("#=", text, colour));
    EXPECT_EQ(colour, juce::Colour(0xFF00FF00));
    EXPECT_EQ(text, "Save");

    text = "#=12Save";
    ASSERT_TRUE(MenuMarkup::readHexColour("#=", text, colour));
    // Up to eight characters after the marker are taken even when fewer are left. From "12Save"
    // only 1, 2, a and e are hex, giving 0x12AE, and the whole remainder is consumed.
    EXPECT_EQ(colour, juce::Colour(0x12AEu)); // non-hex characters are skipped
    EXPECT_TRUE(text.isEmpty());

    text = "Save #=FF00FF00";
    // A marker that does not start the text is not searched for: the read fails and the text is
    // left untouched.
    EXPECT_FALSE(MenuMarkup::readHexColour("#=", text, colour));
    EXPECT_EQ(text, "Save #=FF00FF00");
}

TEST(MenuMarkupTest, PrefixesAreStrippedOnlyAtTheStart)
{
    juce::String text("[]Title");
    EXPECT_TRUE(MenuMarkup::stripPrefix("[]", text));
    EXPECT_EQ(text, "Title");
    // A second strip finds no prefix, returns false and changes nothing.
    EXPECT_FALSE(MenuMarkup::stripPrefix("[]", text));
    EXPECT_EQ(text, "Title");
}
} // namespace
