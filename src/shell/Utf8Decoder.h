#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Reads bytes as UTF-8 without trusting them: texts come from files that may hold any bytes.
class Utf8Decoder
{
public:
    // Every byte that does not start a well-formed sequence becomes U+FFFD; the whole range is read.
    static juce::String decode(std::string_view bytes);

    // Whether the bytes are UTF-8 as its standard defines it: no overlong forms, no encoded surrogates,
    // nothing past U+10FFFF, no sequence cut short or byte out of place.
    static bool isWellFormed(std::string_view bytes) noexcept;

    // Number of characters in well-formed UTF-8 bytes.
    static int countCharacters(std::string_view bytes) noexcept;

private:
    static size_t sequenceLength(std::string_view bytes, size_t position) noexcept;
};
