/*
 * Converts between bytes and URL-safe Base64 without padding: each group of up to three bytes
 * becomes one character more than its byte count, and decoding packs six bits per character back
 * into bytes.
 */
#include "services/Base64Url.h"

namespace
{
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

juce::uint32 sixBitValue(juce::juce_wchar character)
{
    // Maps the alphabet back to 0–63: '-' gives 62, '0'–'9' give 52–61, 'A'–'Z' 0–25, '_' 63,
    // 'a'–'z' 26–51; masking keeps any other character within 0–63.
    if (character < 48)
        return 62;
    if (character <= 64)
        return static_cast<juce::uint32>(character + 4) & 63;
    if (character == 95)
        return 63;
    if (character <= 96)
        return static_cast<juce::uint32>(character - 65) & 63;
    return static_cast<juce::uint32>(character - 71) & 63;
}
} // namespace

juce::String encodeBase64Url(const void* data, int size)
{
    const auto* bytes = static_cast<const juce::uint8*>(data);
    juce::String text;
    text.preallocateBytes(static_cast<size_t>(size / 3 + 1) * 4);

    for (int i = 0; i < size; i += 3)
    {
        const int count = juce::jmin(3, size - i);
        juce::uint32 group = static_cast<juce::uint32>(bytes[i]) << 16;

        if (count > 1)
            group |= static_cast<juce::uint32>(bytes[i + 1]) << 8;
        if (count > 2)
            group |= bytes[i + 2];

        // Emits count + 1 characters: one byte 'f' (102) gives group 102 << 16, whose top two
        // sextets 25 and 32 are "Zg".
        for (int c = 0; c <= count; ++c)
            text += alphabet[(group >> (18 - 6 * c)) & 63];
    }

    return text;
}

juce::MemoryBlock decodeBase64Url(const juce::String& text)
{
    juce::MemoryOutputStream bytes;
    juce::uint32 group = 0;
    int count = 0;

    for (const auto character : text)
    {
        group = (group << 6) | sixBitValue(character);

        if (++count == 4)
        {
            bytes.writeByte(static_cast<char>(group >> 16));
            bytes.writeByte(static_cast<char>(group >> 8));
            bytes.writeByte(static_cast<char>(group));
            group = 0;
            count = 0;
        }
    }

    // Two leftover characters hold 12 bits, one byte: "Zg" gives (25 << 6 | 32) >> 4 = 102. Three
    // hold 18 bits, two bytes; a single leftover character gives nothing.
    if (count == 2)
        bytes.writeByte(static_cast<char>(group >> 4));
    else if (count == 3)
    {
        bytes.writeByte(static_cast<char>(group >> 10));
        bytes.writeByte(static_cast<char>(group >> 2));
    }

    return bytes.getMemoryBlock();
}
