/*
 * Turns a table text's raw UTF-8 bytes into the shown string in three passes. First, each \xHH
 * escape becomes one byte. Then the bytes up to the first zero byte are decoded as UTF-8. Last,
 * the remaining backslash escapes are replaced.
 */
#include "services/TextEscapes.h"

#include "services/TextPatterns.h"
#include "shell/Utf8Decoder.h"

juce::String TextEscapes::decode(const std::string& bytes)
{
    const auto withBytes = replaceByteEscapes(bytes);
    // A \x00 written in the text becomes a zero byte in the first pass and cuts the text off
    // there. When there is no zero byte, find returns npos, and min keeps the whole size.
    const std::string_view text(withBytes.data(), std::min(withBytes.size(), withBytes.find('\0')));
    return Utf8Decoder::decode(text)
        .replace("\\{", "{")
        .replace("\\}", "}")
        .replace("\\n", "\n")
        .replace("\\t", "\t")
        .replace("\\\"", "\"");
}

std::string TextEscapes::replaceByteEscapes(const std::string& bytes)
{
    std::string result;
    size_t from = 0;
    while (const auto match = TextPatterns::findByteEscape(bytes, from))
    {
        result.append(bytes, from, match->start - from);
        result.push_back(
            static_cast<char>(byteValue(bytes[match->groupStart], bytes[match->groupStart + 1])));
        from = match->end;
    }
    result.append(bytes, from, std::string::npos);
    return result;
}

// Each hexadecimal digit shifts in four bits; any other character adds nothing.
unsigned char TextEscapes::byteValue(char high, char low) noexcept
{
    unsigned value = 0;
    for (const char c : {high, low})
    {
        if (const auto digit = juce::CharacterFunctions::getHexDigitValue(static_cast<juce::juce_wchar>(c));
            digit >= 0)
            value = (value << 4) | static_cast<unsigned>(digit);
    }
    return static_cast<unsigned char>(value);
}
