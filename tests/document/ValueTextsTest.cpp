/*
 * Checks the text formatters for document values against exact strings. Each test holds a table of
 * inputs and expected texts. Each row pairs a label with a callable that wraps one formatter.
 * Formatters that take an extra argument (a digit count, an off value) are bound to it first, so
 * every row runs through the same loop. A failing row prints its label and its input.
 */
#include "document/ValueTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
// One row of a table: the label printed on failure, the formatter as a float-to-text callable, the
// input and the exact text expected.
struct TextCase
{
    char const* function;
    std::function<juce::String(float)> format;
    float input;
    char const* expected;
};

// Binds the digit count so that formatSignificant fits the one-argument callable of a row.
auto significant(int digits)
{
    return [digits](float value) { return formatSignificant(value, digits); };
}

// Binds the value that the octave formatter names 'Off'. An input equal to it gives 'Off', so the
// same input can be Off at one binding and a frequency at the other.
auto octaveOffAt(float offValue)
{
    return [offValue](float value) { return formatOctaveFrequency(value, offValue); };
}

constexpr auto infinity = std::numeric_limits<float>::infinity();
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
} // namespace

// The octave rows grow 32-fold per half of the range: 20.6 Hz at 0, 659 Hz at 0.5 and 21.1 kHz
// just below 1. The band frequency rows grow fourfold per quarter: 20 Hz at 0, 80 Hz at 0.25 and
// 5.12 kHz at 1. The decibel rows step by 6 dB per halving of the gain.
TEST(ValueTexts, EachFunctionGivesTheExactText)
{
    // The rows pin rounding and layout. Below one, a value keeps one decimal fewer than the digit
    // count, so 0.05 at four digits gives '0.050' and 0.999 at three gives '0.99'. Surplus digits
    // of a large value become zeros rather than an exponent, so 12345 gives '1230'. Negative zero
    // loses its sign. Frequencies from 1000 take a 'k' suffix, but a value that only rounds up to
    // 1000 (999.6) stays '1000'. Percent drops fractions and shows -0.001 as '0%'.
    std::vector<TextCase> const cases{
        {"significant 3", significant(3), 440.0f, "440"},
        {"significant 3", significant(3), 1.2345f, "1.23"},
        {"significant 3", significant(3), 20.0f, "20.0"},
        {"significant 3", significant(3), 10.0f, "10.0"},
        {"significant 3", significant(3), 100.0f, "100"},
        {"significant 3", significant(3), 999.9f, "1000"},
        {"significant 3", significant(3), -3.5f, "-3.50"},
        {"significant 3", significant(3), 0.999f, "0.99"},
        {"significant 3", significant(3), 0.0f, "0.00"},
        {"significant 3", significant(3), -0.0f, "0.00"},
        {"significant 3", significant(3), 12345.0f, "1230"},
        {"significant 4", significant(4), 0.5f, "0.500"},
        {"significant 4", significant(4), 0.05f, "0.050"},
        {"significant 4", significant(4), 0.0f, "0.000"},
        {"frequency", formatFrequency, 440.0f, "440"},
        {"frequency", formatFrequency, 1000.0f, "1.00k"},
        {"frequency", formatFrequency, 12345.0f, "12.3k"},
        {"frequency", formatFrequency, 999.4f, "999"},
        {"frequency", formatFrequency, 999.6f, "1000"},
        {"frequency", formatFrequency, 0.5f, "0.500"},
        {"octave off at 1", octaveOffAt(1.0f), 0.0f, "20.6Hz"},
        {"octave off at 1", octaveOffAt(1.0f), 0.5f, "659Hz"},
        {"octave off at 1", octaveOffAt(1.0f), 1.0f, "Off"},
        {"octave off at 1", octaveOffAt(1.0f), 0.9999f, "21.1kHz"},
        {"octave off at 0", octaveOffAt(0.0f), 1.0f, "21.1kHz"},
        {"octave off at 0", octaveOffAt(0.0f), 0.0f, "Off"},
        {"percent", formatPercent, 0.5f, "50%"},
        {"percent", formatPercent, 0.555f, "55%"},
        {"percent", formatPercent, 0.999f, "99%"},
        {"percent", formatPercent, 1.0f, "100%"},
        {"percent", formatPercent, -0.001f, "0%"},
        {"time", formatTime, 0.0f, "-4.00ms"},
        {"time", formatTime, 0.25f, "-2.00ms"},
        {"time", formatTime, 0.5f, "0.00ms"},
        {"time", formatTime, 1.0f, "4.00ms"},
        {"time", formatTime, 1000.0f, "8.00s"},
        {"decibels", formatDecibels, 1.0f, "0.00dB"},
        {"decibels", formatDecibels, 0.5f, "-6.00dB"},
        {"decibels", formatDecibels, 0.25f, "-12.0dB"},
        {"decibels", formatDecibels, 0.0883883f, "-21.0dB"},
        {"decibels", formatDecibels, 2.0f, "6.00dB"},
        {"decibels", formatDecibels, 0.0f, "-Inf"},
        {"band frequency", formatBandFrequency, 0.0f, "20.0Hz"},
        {"band frequency", formatBandFrequency, 0.25f, "80.0Hz"},
        {"band frequency", formatBandFrequency, 0.5f, "320Hz"},
        {"band frequency", formatBandFrequency, 0.75f, "1.28kHz"},
        {"band frequency", formatBandFrequency, 1.0f, "5.12kHz"},
    };

    // EXPECT rather than ASSERT, so every row is checked even after one fails.
    for (auto const& testCase : cases)
        EXPECT_EQ(testCase.format(testCase.input), testCase.expected)
            << testCase.function << " of " << testCase.input;
}

// Non-finite results are written as 'NaN' or 'Inf' with the formatter's unit still appended. Some
// values overflow only after scaling: 1.0e37 as a percent becomes 'Inf%'. Large finite values are
// written in full digits: 2.5e7 gives '2500000000%'. A negative gain gives 'NaNdB' where zero gave
// '-Inf', and minus infinity as a band frequency reaches '0.000Hz'.
TEST(ValueTexts, ValuesThatAreNoFiniteNumberAreNamedNotConverted)
{
    std::vector<TextCase> const cases{
        {"significant 3", significant(3), notANumber, "NaN"},
        {"significant 3", significant(3), -infinity, "-Inf"},
        {"percent", formatPercent, notANumber, "NaN%"},
        {"percent", formatPercent, infinity, "Inf%"},
        {"percent", formatPercent, 1.0e37f, "Inf%"},
        {"percent", formatPercent, 2.5e7f, "2500000000%"},
        {"time", formatTime, notANumber, "NaNms"},
        {"decibels", formatDecibels, notANumber, "NaNdB"},
        {"decibels", formatDecibels, -1.0f, "NaNdB"},
        {"octave off at 1", octaveOffAt(1.0f), notANumber, "NaNHz"},
        {"band frequency", formatBandFrequency, infinity, "InfkHz"},
        {"band frequency", formatBandFrequency, -infinity, "0.000Hz"},
    };

    for (auto const& testCase : cases)
        EXPECT_EQ(testCase.format(testCase.input), testCase.expected)
            << testCase.function << " of " << testCase.input;
}
