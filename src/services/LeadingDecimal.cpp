/*
 * Caps a long exponent before JUCE reads the text as a decimal.
 */
#include "services/LeadingDecimal.h"

#include <string>

double parseLeadingDecimal(juce::String const& text)
{
    auto utf8 = text.toStdString();
    if (auto const e = utf8.find_first_of("eE"); e != std::string::npos)
    {
        auto digits = e + 1;
        if (digits < utf8.size() && (utf8[digits] == '+' || utf8[digits] == '-'))
            ++digits;
        auto const end = std::min(utf8.find_first_not_of("0123456789", digits), utf8.size());
        // Leading zeros are skipped before counting. "1e000012345" has five significant digits,
        // 12345, so its exponent becomes "9999", while "1e00099" is left as it is.
        auto const significant = std::min(utf8.find_first_not_of('0', digits), end);
        if (end - significant > 4)
            utf8.replace(digits, end - digits, "9999");
    }
    return juce::String::fromUTF8(utf8.data(), static_cast<int>(utf8.size())).getDoubleValue();
}
