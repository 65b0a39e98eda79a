#pragma once

#include "services/Base64Url.h"

#include <juce_cryptography/juce_cryptography.h>

// Reply bodies as the connect service writes them: one skipped character, the compressed reply
// text, a line feed and the digest of the text.
namespace ConnectReplies
{
inline juce::String compressText(const juce::String& text)
{
    juce::MemoryOutputStream compressed;
    {
        juce::GZIPCompressorOutputStream zlib(compressed, 9);
        zlib.writeString(text);
    }
    return encodeBase64Url(compressed.getData(), static_cast<int>(compressed.getDataSize()));
}

inline juce::String digestOf(const juce::String& text)
{
    const auto digest = juce::MD5(text.toRawUTF8(), text.getNumBytesAsUTF8()).getRawChecksumData();
    return encodeBase64Url(digest.getData(), static_cast<int>(digest.getSize()));
}

inline juce::String body(const juce::String& replyText)
{
    return " " + compressText(replyText) + "\n" + digestOf(replyText);
}

// The request text carried by a "data2" form field.
inline juce::String inflateField(const juce::String& data2)
{
    const auto compressed = decodeBase64Url(data2);
    juce::MemoryInputStream source(compressed, false);
    juce::GZIPDecompressorInputStream zlib(source);
    return zlib.readString();
}
} // namespace ConnectReplies
