/*
 * Parses a spec from left to right. Each part is optional and is tested once, in a fixed order, so
 * "x>0_8" gives hex, right alignment, fill '0' and width 8. An unknown character ends the parse
 * where it stands.
 */
#include "services/FormatSpecifier.h"

#include <juce_core/juce_core.h>

#include <limits>

namespace
{
std::ios_base::fmtflags baseOf(char letter) noexcept
{
    return letter == 'x' ? std::ios_base::hex : letter == 'o' ? std::ios_base::oct : std::ios_base::dec;
}
} // namespace

namespace Internal
{
FormatSpec FormatSpec::parse(const char*& text) noexcept
{
    FormatSpec spec;
    if (*text == 'x' || *text == 'o' || *text == 'd')
        spec.flags = baseOf(*text++);
    if (*text == '<' || *text == '>')
        spec.flags |= *text++ == '<' ? std::ios_base::left : std::ios_base::right;
    // The fill is any character followed by '_'. text[1] is read only when text[0] is not the
    // terminating zero.
    if (*text != '\0' && text[1] == '_')
    {
        spec.fill = *text;
        text += 2;
    }
    if (juce::CharacterFunctions::isDigit(*text))
        spec.width = readNumber(text);
    if (*text == '.')
        spec.precision = readNumber(++text);
    if (*text == 'f' || *text == 'e')
    {
        if (*text == 'e')
            spec.flags |= std::ios_base::scientific;
        ++text;
    }
    return spec;
}

int64_t FormatSpec::readNumber(const char*& text) noexcept
{
    constexpr auto limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; juce::CharacterFunctions::isDigit(*text); ++text)
        value = value > (limit - 9) / 10 ? limit : value * 10 + (*text - '0');
    return value;
}
} // namespace Internal
