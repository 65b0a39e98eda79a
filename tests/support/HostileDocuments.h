#pragma once

#include <juce_core/juce_core.h>

// State documents made to hurt a reader: a few hundred bytes or kilobytes as a host or a file hands them
// over, nested far beyond the limits or huge once unpacked.
namespace HostileDocuments
{
inline juce::String const start = "<?xml version=\"1.0\"?><PluginState v=\"4\">";

inline juce::MemoryBlock text(juce::String const& xml)
{
    return {xml.toRawUTF8(), xml.getNumBytesAsUTF8()};
}

// A quote in a tag that opens no attribute value, then 50,000 open elements: the parser ends the tag at the
// quote and nests on.
inline juce::MemoryBlock deepBehindAQuoteInATag()
{
    return text(start + "<c\"x>" + juce::String::repeatedString("<b>", 50000));
}

// The same behind an attribute whose value has no opening quote.
inline juce::MemoryBlock deepBehindAnUnquotedValue()
{
    return text(start + "<c x=y'>" + juce::String::repeatedString("<b>", 50000));
}

// The same behind '<'s spelt as overlong UTF-8 ("\xC0\xBC"), which the parser's decoder reads as '<'; the
// document looks closed to a reader of bytes.
inline juce::MemoryBlock deepBehindOverlongBrackets()
{
    juce::MemoryBlock document = text(start + "<a>");
    for (int level = 0; level < 50000; ++level)
        document.append("\xC0\xBC"
                        "b>",
                        4);
    document.append("</a></PluginState>", 18);
    return document;
}

// Nearly 16 MiB of empty siblings: 4.19 million elements.
inline juce::MemoryBlock wide()
{
    auto const end = juce::String("</PluginState>");
    auto const siblings = (16 * 1024 * 1024 - start.length() - end.length()) / 4;
    return text(start + juce::String::repeatedString("<a/>", siblings) + end);
}

// Damaged in the plainest way, for the text every refused document shows: the root is never closed.
inline juce::MemoryBlock unclosed()
{
    return text(start + juce::String::repeatedString(" ", 300));
}

// The product's packed state chunk: "#zip#", a zero byte and the zlib stream of the document.
inline juce::MemoryBlock packed(juce::MemoryBlock const& document)
{
    juce::MemoryBlock chunk("#zip#", 6);
    juce::MemoryOutputStream out(chunk, true);
    {
        juce::GZIPCompressorOutputStream zlib(out);
        zlib.write(document.getData(), document.getSize());
    }
    return chunk;
}

// A preset file holding the chunk: the 160-byte bank header, big-endian.
inline juce::MemoryBlock asFxp(juce::MemoryBlock const& chunk)
{
    juce::MemoryOutputStream file;
    auto const word = [&file](std::uint32_t value) { file.writeIntBigEndian(static_cast<int>(value)); };
    auto const size = static_cast<std::uint32_t>(chunk.getSize());
    file.write("CcnK", 4);
    word(size + 152);
    file.write("FBCh", 4);
    word(1);
    file.write("QDW7", 4);
    word(0x00020009);
    word(1);
    file.writeRepeatedByte(0, 128);
    word(size);
    file << chunk;
    return file.getMemoryBlock();
}
} // namespace HostileDocuments
