#pragma once

#include <juce_core/juce_core.h>

#include <string>

// Turns a text of the table, its references already inserted, into the text shown: "\xHH" byte escapes,
// UTF-8 decoding (a zero byte ends the text), then the escapes \{ \} \n \t and \".
class TextEscapes
{
public:
    static juce::String decode(const std::string& bytes);

private:
    static std::string replaceByteEscapes(const std::string& bytes);
    static unsigned char byteValue(char high, char low) noexcept;
};
