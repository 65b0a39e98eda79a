#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// Reads bytes as UTF-8 without trusting them: texts come from files that may hold any bytes. The rule is the
// one JUCE's String is built with here (patches/juce/juce_String.cpp.patch), so the two cannot drift.
class Utf8Decoder
{
public:
    // Every byte that does not start a well-formed sequence becomes U+FFFD; a null ends the text.
    static juce::String decode(std::string_view bytes);

    // Whether a String keeps the bytes as they are: UTF-8 as its standard defines it (no overlong forms, no
    // encoded surrogates, nothing past U+10FFFF, no sequence cut short or byte out of place), and no null.
    static bool isWellFormed(std::string_view bytes);

    // Number of characters in well-formed UTF-8 bytes.
    static int countCharacters(std::string_view bytes) noexcept;
};
