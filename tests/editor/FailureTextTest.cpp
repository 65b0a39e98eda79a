/*
 * Checks how a failure text splits into a title, its first line, and messages separated by empty
 * lines.
 */
#include "editor/FailureText.h"

#include <gtest/gtest.h>

TEST(FailureText, TheFirstLineIsTheTitleAndEmptyLinesOutsideQuotesSplitTheRest)
{
    struct Case
    {
        char const* text;
        char const* title;
        juce::StringArray messages;
    };
    // The last two cases show that a quote, single or double, keeps an empty line inside one
    // message.
    Case const cases[] = {
        {"Load failed", "Load failed", {}},
        {"Load failed\n", "Load failed", {}},
        {"Title\nfirst\n\nsecond", "Title", {"first", "second"}},
        {"Title\none\ntwo", "Title", {"one\ntwo"}},
        {"Title\nit's broken\n\nnext", "Title", {"it's broken\n\nnext"}},
        {"Title\n\"a\n\nb\"\n\nc", "Title", {"\"a\n\nb\"", "c"}},
    };
    for (auto const& c : cases)
    {
        auto const split = FailureText::split(c.text);
        EXPECT_EQ(split.title, c.title) << c.text;
        EXPECT_EQ(split.messages, c.messages) << c.text;
    }
}
