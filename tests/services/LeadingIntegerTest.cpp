/*
 * Checks that parseLeadingInteger takes leading blanks, at most one sign and then digits, stopping
 * at the first other character and giving 0 when no digit follows the sign.
 */
#include "services/LeadingInteger.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

TEST(LeadingInteger, ReadsWhiteSpaceOneSignAndDigits)
{
    // Values beyond the 64-bit range clamp to its ends, as the last two rows show.
    const std::vector<std::pair<const char*, juce::int64>> cases{
        {"125", 125},
        {"150%", 150},
        {"  \t42x", 42},
        {"+7", 7},
        {"-1800", -1800},
        {"", 0},
        {"abc", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"1.5", 1},
        {"1700000000", 1700000000},
        {"99999999999999999999", std::numeric_limits<juce::int64>::max()},
        {"-99999999999999999999", std::numeric_limits<juce::int64>::min()}};

    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseLeadingInteger(text), expected) << text;
}
