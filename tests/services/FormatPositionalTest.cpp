/*
 * Tests formatPositional by running tables of format strings against fixed arguments and checking
 * the result. The tables cover automatic and explicit placeholder numbering, malformed
 * placeholders that come out unchanged, integer specs, and byte-based padding of text.
 */
#include "services/FormatPositional.h"

#include <gtest/gtest.h>

namespace
{
// One table row: a format string and its expected output, written as UTF-8 bytes.
struct Case
{
    const char* format;
    const char* expected;
};

// Decodes each expectation from UTF-8 before comparing and reports the failing format string;
// EXPECT_EQ keeps going after a mismatch.
void expectAll(const std::vector<Case>& cases, const std::function<juce::String(const char*)>& format)
{
    for (const auto& c : cases)
        EXPECT_EQ(format(c.format), juce::String::fromUTF8(c.expected)) << "format: " << c.format;
}
} // namespace

TEST(FormatPositional, NumbersPlaceholdersAutomaticallyAndExplicitly)
{
    const juce::String a("a"), b("b");
    // "{} {0} {}" gives "a a b", so an explicit index does not advance the automatic counter.
    // Out-of-range, non-numeric, unterminated or overflowing indices stay verbatim.
    expectAll({{"{} and {}", "a and b"},
               {"{1}-{0}", "b-a"},
               {"{} {0} {}", "a a b"},
               {"{5}", "{5}"},
               {"{2:x>0_8}!", "{2:x>0_8}!"},
               {"{{0}}", "{0}"},
               {"a}b", "a}b"},
               {"{abc}", "{abc}"},
               {"x{0", "x{0"},
               {"{0:x", "{0:x"},
               {"{0:}", "a"},
               {"{99999999999999}", "{99999999999999}"},
               {"", ""},
               {"caf\xC3\xA9 {1}", "caf\xC3\xA9 b"}},
              [&](const char* format) { return formatPositional(format, a, b); });
}

TEST(FormatPositional, WritesIntegersUnderASpec)
{
    // Float and exponent types still print an integer in decimal.
    expectAll({{"{0}", "255"},
               {"{0:x}", "ff"},
               {"{0:>5}", "  255"},
               {"{0:<5}|", "255  |"},
               {"{0:x>0_8}", "000000ff"},
               {"{0:o}", "377"},
               {"{0:5.2f}", "  255"},
               {"{0:e}", "255"},
               {"{0:x} {0}", "ff 255"},
               {"{0:d}", "255"}},
              [](const char* format) { return formatPositional(format, 255); });
    // -1 in hex prints as the 32-bit two's complement "ffffffff".
    EXPECT_EQ(formatPositional("{0:x}", -1), "ffffffff");
    EXPECT_EQ(formatPositional("{0}", -42), "-42");
}

TEST(FormatPositional, PadsTextsByTheirBytes)
{
    expectAll({{"{0:=_4}", "==ab"}, {"{0:<=_4}", "ab=="}, {"{0:1}", "ab"}},
              [](const char* format) { return formatPositional(format, juce::String("ab")); });
    // "é" is two UTF-8 bytes, so a width of 4 adds only two spaces.
    EXPECT_EQ(formatPositional("{0:4}", juce::String::fromUTF8("\xC3\xA9")),
              juce::String::fromUTF8("  \xC3\xA9"));
}

TEST(FormatPositional, FormatsTheTextSystemMessages)
{
    EXPECT_EQ(formatPositional("[line:{0}] PARSE ERROR: ID defined twice: {1}", 3, juce::String("one")),
              "[line:3] PARSE ERROR: ID defined twice: one");
    EXPECT_EQ(formatPositional("Text source: {0}", juce::String("texts.txt")), "Text source: texts.txt");
}
