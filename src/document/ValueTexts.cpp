/*
 * Turns normalised float settings into short texts with units. Each public formatter first maps
 * the value to a physical quantity, then passes it to formatSignificant. formatSignificant rounds
 * to a number of significant digits using classic-locale fixed notation, then cuts the text to a
 * width. Values that are not finite get the words from nonFiniteText.
 */
#include "document/ValueTexts.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
juce::String nonFiniteText(float value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0.0f ? "-Inf" : "Inf";
}

std::string fixedText(double value, int decimals)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals) << value;
    return stream.str();
}

std::string roundedText(float value, int digits)
{
    // Zero is handled first because log10(0) is minus infinity; with 3 digits it gives "0.00".
    if (value == 0.0f)
        return "0." + std::string(static_cast<size_t>(digits - 1), '0');

    // Example: 99.96 with 3 digits gives magnitude 2, so 1 decimal and scale 10; it rounds to
    // 100.0, and the cut in formatSignificant turns "100.0" into "100." and then "100".
    auto const magnitude = static_cast<int>(std::ceil(std::log10(std::abs(value))));
    auto const decimals = digits - magnitude;
    auto const scale = std::pow(10.0, decimals);
    auto const rounded = std::round(static_cast<double>(value) * scale) / scale;
    return fixedText(rounded, std::max(decimals, 0));
}
} // namespace

juce::String formatSignificant(float value, int digits)
{
    jassert(digits >= 3);
    if (!std::isfinite(value))
        return nonFiniteText(value);

    auto text = roundedText(value, digits);
    // One character is allowed for the point, plus one more for a minus sign, so "0.500" with 3
    // digits becomes "0.50".
    auto const kept = static_cast<size_t>(digits + (value < 0.0f ? 2 : 1));
    if (text.size() > kept)
        text.resize(kept);
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return juce::String(text);
}

juce::String formatFrequency(float hertz)
{
    if (hertz >= 1000.0f)
        return formatSignificant(hertz / 1000.0f, 3) + "k";
    if (hertz >= 1.0f)
        return formatSignificant(hertz, 3);
    return formatSignificant(hertz, 4);
}

juce::String formatOctaveFrequency(float value, float offValue)
{
    if (value == offValue)
        return "Off";
    // Value 0 gives 20.6 Hz, which shows as "20.6Hz"; value 1 gives 1024 times that, which shows
    // as "21.1kHz".
    auto const octaves = std::exp2(10.0f * value);
    auto const hertz = static_cast<float>(static_cast<double>(octaves) * lowestOctaveFrequency);
    return formatFrequency(hertz) + "Hz";
}

juce::String formatPercent(float value)
{
    // Example: 0.999 becomes 99.9, which truncates to "99%".
    auto const percent = std::trunc(value * 100.0f);
    if (!std::isfinite(percent))
        return nonFiniteText(percent) + "%";
    // Adding zero turns a truncated -0 into 0.
    return juce::String(fixedText(static_cast<double>(percent) + 0.0, 0)) + "%";
}

juce::String formatTime(float value)
{
    // Value 0 gives -0.004 s, which shows as "-4.00ms"; value 1 gives +4 ms.
    auto const seconds = value * 0.008f - 0.004f;
    if (std::abs(seconds) >= 1.0f)
        return formatSignificant(seconds, 3) + "s";
    return formatSignificant(seconds * 1000.0f, 3) + "ms";
}

juce::String formatDecibels(float value)
{
    if (value == 0.0f)
        return "-Inf";
    // Example: 0.5 gives -6 times log2(2), which shows as "-6.00dB".
    return formatSignificant(-6.0f * std::log2(1.0f / value), 3) + "dB";
}

juce::String formatBandFrequency(float value)
{
    // Value 0 gives "20.0Hz" and value 1 gives "5.12kHz".
    return formatFrequency(std::exp2(8.0f * value) * 20.0f) + "Hz";
}
