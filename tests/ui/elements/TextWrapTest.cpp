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
