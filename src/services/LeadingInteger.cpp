/*
 * Reads an optional sign and decimal digits after leading white space into an int64, saturating
 * out-of-range values in the direction of the sign.
 */
#include "services/LeadingInteger.h"

#include <charconv>
#include <limits>

juce::int64 parseLeadingInteger(const juce::String& text)
{
    const std::string utf8 = text.trimStart().toStdString();
    const char* first = utf8.data();
    const char* last = first + utf8.size();
    const bool negative = first != last && *first == '-';

    // The sign is stripped first because from_chars into an unsigned type rejects '-'. "+-5"
    // therefore reads as 0.
    if (first != last && (*first == '+' || *first == '-'))
        ++first;

    juce::uint64 magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);

    if (end == first)
        return 0;

    constexpr auto limit = static_cast<juce::uint64>(std::numeric_limits<juce::int64>::max());

    // "-9223372036854775808" has a magnitude just past the limit and maps to the minimum, which is
    // exactly its value.
    if (error == std::errc::result_out_of_range || magnitude > limit)
        return negative ? std::numeric_limits<juce::int64>::min() : std::numeric_limits<juce::int64>::max();

    return negative ? -static_cast<juce::int64>(magnitude) : static_cast<juce::int64>(magnitude);
}
