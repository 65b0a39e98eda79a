/*
 * Turns untrusted bytes into a String, checks whether that conversion leaves the bytes unchanged,
 * and counts characters.
 */
#include "shell/Utf8Decoder.h"

#include <cstring>

juce::String Utf8Decoder::decode(std::string_view bytes)
{
    return {juce::CharPointer_UTF8(bytes.data()), juce::CharPointer_UTF8(bytes.data() + bytes.size())};
}

bool Utf8Decoder::isWellFormed(std::string_view bytes)
{
    // The bytes are well formed only if the decoded text gives back the same bytes. A replaced
    // byte or an ending null changes the length or the contents.
    const auto kept = decode(bytes);
    return kept.getNumBytesAsUTF8() == bytes.size() &&
           std::memcmp(kept.toRawUTF8(), bytes.data(), bytes.size()) == 0;
}

int Utf8Decoder::countCharacters(std::string_view bytes) noexcept
{
    int count = 0;
    // Continuation bytes (10xxxxxx) are skipped. For example, C3 A9 counts as one character.
    for (const char byte : bytes)
        count += (static_cast<unsigned char>(byte) & 0xC0) == 0x80 ? 0 : 1;
    return count;
}
