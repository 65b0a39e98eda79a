#pragma once

#include <juce_core/juce_core.h>

#include <string>

// Turns a text of the table, its references already inserted, into the text shown: "\xHH" byte escapes,
// UTF-8 decoding (a zero byte ends the text), then the escapes \{ \} \n \t and \".
class TextEscapes
{
public:
    static juce::String decode(const std::string& bytes);

    // Region markup ("[text|kind|parameter]", see the toolkit's RegionParser) takes the character after
    // this one literally.
    static constexpr juce::juce_wchar markupEscape = '^';
    // A data text (a file name, a system value, a message from outside) ready to go into a marked-up text:
    // every markup character is escaped, so all of it is shown.
    static juce::String escapeMarkup(juce::String const& text);

private:
    static std::string replaceByteEscapes(const std::string& bytes);
    static unsigned char byteValue(char high, char low) noexcept;
};
