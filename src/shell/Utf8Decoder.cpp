#include "shell/Utf8Decoder.h"

namespace
{
bool isContinuation(unsigned char byte) noexcept
{
    return (byte & 0xC0) == 0x80;
}
} // namespace

juce::String Utf8Decoder::decode(std::string_view bytes)
{
    std::string valid;
    valid.reserve(bytes.size());
    for (size_t position = 0; position < bytes.size();)
    {
        if (const auto length = sequenceLength(bytes, position); length > 0)
        {
            valid.append(bytes.substr(position, length));
            position += length;
        }
        else
        {
            valid.append("\xEF\xBF\xBD");
            ++position;
        }
    }
    return juce::String::fromUTF8(valid.data(), static_cast<int>(valid.size()));
}

bool Utf8Decoder::isWellFormed(std::string_view bytes) noexcept
{
    for (size_t position = 0; position < bytes.size();)
    {
        const auto length = sequenceLength(bytes, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

int Utf8Decoder::countCharacters(std::string_view bytes) noexcept
{
    int count = 0;
    for (const char byte : bytes)
        count += isContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    return count;
}

// Length of the well-formed sequence at position, 0 when there is none (overlong forms, surrogates and
// values past U+10FFFF included).
size_t Utf8Decoder::sequenceLength(std::string_view bytes, size_t position) noexcept
{
    const auto byteAt = [&](size_t i) { return static_cast<unsigned char>(bytes[position + i]); };
    const auto lead = byteAt(0);
    if (lead < 0x80)
        return 1;

    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || position + length > bytes.size() || byteAt(1) < low || byteAt(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!isContinuation(byteAt(i)))
            return 0;
    return length;
}
