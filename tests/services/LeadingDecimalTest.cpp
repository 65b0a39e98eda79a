/*
 * Checks that parseLeadingDecimal reads a number at the start of a text. It skips leading blanks,
 * stops at the first character that cannot continue the number, and gives 0 where no number
 * starts.
 */
#include "services/LeadingDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

TEST(LeadingDecimal, ReadsAsJuceDoesWithAnyExponentLength)
{
    auto const infinity = std::numeric_limits<double>::infinity();
    // Exponents of any length still resolve. The leading zeros in 1e0000000000002 give 100, a huge
    // positive exponent gives an infinity with the mantissa's sign, and a huge negative one gives
    // 0.
    std::vector<std::pair<char const*, double>> const cases{
        {"0.5", 0.5},
        {"  +1e-05x", 1e-05},
        {"-2.5E3", -2500.0},
        {"0.30000001192092896", 0.30000001192092896},
        {"", 0.0},
        {"abc", 0.0},
        {"1e0000000000002", 100.0},
        {"1e6666666666", infinity},
        {"-1e+99999999999999999999", -infinity},
        {"1e-6666666666", 0.0},
        {"7e12345678901 e", infinity},
    };

    for (auto const& [text, expected] : cases)
        EXPECT_EQ(parseLeadingDecimal(text), expected) << text;
}
