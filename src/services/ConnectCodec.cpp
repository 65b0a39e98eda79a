/*
 * Packs a request as JSON, gzip-compressed and Base64Url-encoded beside the MD5 of the JSON, and
 * unpacks replies the other way round. A reply body carries the compressed text on its first line
 * and its digest after it; the text must inflate within bounds and match the digest before its
 * status line is read.
 */
#include "services/ConnectCodec.h"

#include "services/Base64Url.h"
#include "shell/Utf8Decoder.h"

#include <juce_cryptography/juce_cryptography.h>

namespace
{
juce::MemoryBlock md5Of(const juce::String& text)
{
    // The raw 16-byte digest of the text's UTF-8 bytes.
    return juce::MD5(text.toRawUTF8(), text.getNumBytesAsUTF8()).getRawChecksumData();
}

juce::String compress(const juce::String& text)
{
    juce::MemoryOutputStream compressed;
    {
        juce::GZIPCompressorOutputStream zlib(compressed, 9);
        // writeString stores the UTF-8 text with a terminating zero byte, which inflate stops at.
        zlib.writeString(text);
        // The compressor's scope closes before the buffer is read, finishing the stream.
        zlib.flush();
    }
    return encodeBase64Url(compressed.getData(), static_cast<int>(compressed.getDataSize()));
}

// The inflated text up to its first zero byte; nothing when it inflates to more than the limit.
std::optional<juce::String> inflate(const juce::MemoryBlock& compressed)
{
    juce::MemoryInputStream source(compressed, false);
    juce::GZIPDecompressorInputStream zlib(source);
    juce::MemoryBlock inflated;
    // Reading one byte past the limit tells a text of exactly the limit from a longer one.
    zlib.readIntoMemoryBlock(inflated, static_cast<ssize_t>(ConnectCodec::maxReplyTextBytes + 1));

    if (inflated.getSize() > ConnectCodec::maxReplyTextBytes)
        return std::nullopt;

    const auto* bytes = static_cast<const char*>(inflated.getData());
    const auto length = std::find(bytes, bytes + inflated.getSize(), '\0') - bytes;
    return Utf8Decoder::decode({bytes, static_cast<std::size_t>(length)});
}

ConnectReply interpret(const juce::String& replyText)
{
    const auto status = replyText.upToFirstOccurrenceOf("\n", false, false);
    const auto message = replyText.fromFirstOccurrenceOf("\n", false, false);

    if (status == "OK")
        return {ConnectReply::Outcome::ok, message};
    if (status == "Error")
        return {ConnectReply::Outcome::error, message};
    // A hold id longer than 256 characters makes the reply an unknown status.
    if (status == "HOLD" && message.length() <= ConnectCodec::maxRequestIdLength)
        return {ConnectReply::Outcome::hold, message};

    return {ConnectReply::Outcome::unknownStatus, {}};
}
} // namespace

juce::String ConnectCodec::createRequestText(const juce::String& action, const UrlParameterMap& parameters)
{
    auto request = juce::DynamicObject::Ptr(new juce::DynamicObject());
    request->setProperty("action", action);

    // Parameters follow "action" in map order; one named "action" replaces the action's value.
    for (const auto& [name, value] : parameters)
        request->setProperty(name, value);

    return juce::JSON::toString(juce::var(request.get()));
}

UrlParameterMap ConnectCodec::createRequestFields(const juce::String& action,
                                                  const UrlParameterMap& parameters)
{
    const auto text = createRequestText(action, parameters);
    const auto digest = md5Of(text);
    return {{"crc1", encodeBase64Url(digest.getData(), static_cast<int>(digest.getSize()))},
            {"data2", compress(text)}};
}

ConnectReply ConnectCodec::parseReply(const juce::MemoryBlock& body)
{
    if (body.getSize() > maxReplyBytes)
        return {ConnectReply::Outcome::damaged, {}};

    const auto text =
        Utf8Decoder::decode({static_cast<const char*>(body.getData()), body.getSize()}).substring(1);
    const auto line1 = text.upToFirstOccurrenceOf("\n", false, false);
    const auto remainder = text.fromFirstOccurrenceOf("\n", false, false);

    if (line1.isEmpty() || remainder.isEmpty())
        return {ConnectReply::Outcome::incomplete, {}};

    const auto replyText = inflate(decodeBase64Url(line1));
    const auto receivedDigest = decodeBase64Url(remainder);

    // A wrong-sized or mismatched digest, or a text that inflates past the limit, is damage.
    if (!replyText.has_value() || receivedDigest.getSize() != 16 || receivedDigest != md5Of(*replyText))
        return {ConnectReply::Outcome::damaged, {}};

    return interpret(*replyText);
}
