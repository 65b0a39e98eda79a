#include "shell/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <string>

// UTF-8 as its standard defines it: what JUCE's own check takes besides (overlong forms, encoded surrogates)
// decodes to other characters than the bytes spell, or to none.
TEST(Utf8Decoder, TakesWellFormedUtf8Only)
{
    struct Case
    {
        char const* what;
        std::string bytes;
        bool wellFormed;
    };
    Case const cases[]{
        {"nothing", "", true},
        {"1-byte characters, controls among them", "a\t\x01\x7F", true},
        {"a 2-byte character", "\xC3\xA9", true},
        {"a 3-byte character", "\xE2\x9C\x93", true},
        {"the last character before the surrogates", "\xED\x9F\xBF", true},
        {"a 4-byte character", "\xF0\x9F\x98\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"an overlong 2-byte '/'", "p\xC0\xAF", false},
        {"an overlong 2-byte form with C1", "\xC1\xBF", false},
        {"an overlong 3-byte form", "\xE0\x80\xAF", false},
        {"an overlong 4-byte form", "\xF0\x80\x80\xAF", false},
        {"a high surrogate", "\xED\xA0\x80", false},
        {"a low surrogate", "\xED\xBF\xBF", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a lead byte past F4", "\xF5\x80\x80\x80", false},
        {"FF FE", "\xFF\xFE", false},
        {"a 2-byte character cut short", "\xC3", false},
        {"a 3-byte character cut short", "\xE2\x9C", false},
        {"a 4-byte character cut short", "\xF0\x9F\x98", false},
        {"a stray continuation byte", "a\x80", false},
        {"Latin-1", "Presets \xA9 2009", false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Utf8Decoder::isWellFormed(c.bytes), c.wellFormed) << c.what;
}
