#pragma once

#include "../../src/services/StateDocumentLimits.h"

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

// Nearly the largest document of empty siblings: 262,000 elements, sixteen times the item limit.
inline juce::MemoryBlock wide()
{
    auto const end = juce::String("</PluginState>");
    auto const siblings =
        (static_cast<int>(StateDocumentLimits::maxBytes) - start.length() - end.length()) / 4;
    return text(start + juce::String::repeatedString("<a/>", siblings) + end);
}

// Names that sort before every name made earlier with a higher number: JUCE files each new name into a
// sorted pool, and a property after a search of its node's others.
inline juce::String fallingName(juce::String const& prefix, int number)
{
    return prefix + juce::String(number).paddedLeft('0', 7);
}

// A binary value tree (format 0) whose root holds that many int properties of new names.
inline juce::MemoryBlock binaryPropertyFlood(int properties, juce::String const& prefix)
{
    juce::MemoryOutputStream out;
    out.writeString("PluginState");
    out.writeCompressedInt(properties);
    for (int i = properties; --i >= 0;)
    {
        out.writeString(fallingName(prefix, i));
        out.writeCompressedInt(5);
        out.writeByte(1);
        out.writeInt(i);
    }
    out.writeCompressedInt(0);
    return out.getMemoryBlock();
}

// The same as XML (format 2): an element with that many attributes of new names inside the root, whose own
// tag must end early for the XML loader to take the document.
inline juce::MemoryBlock xmlAttributeFlood(int attributes, juce::String const& prefix)
{
    juce::MemoryOutputStream out;
    out << start << "<e";
    for (int i = attributes; --i >= 0;)
        out << " " << fallingName(prefix, i) << "=\"\"";
    out << "/></PluginState>";
    return out.getMemoryBlock();
}

// An XML document of that many bytes, nearly all of them one CDATA section of the filler's characters.
inline juce::MemoryBlock cdataFlood(std::size_t bytes, juce::String const& filler = "x")
{
    auto const head = text(start + "<![CDATA[");
    auto const tail = text("]]></PluginState>");
    auto const character = text(filler);
    juce::MemoryBlock document(bytes);
    document.fillWith('x');
    for (auto offset = head.getSize(); offset + character.getSize() <= bytes - tail.getSize();
         offset += character.getSize())
        document.copyFrom(character.getData(), static_cast<int>(offset), character.getSize());
    document.copyFrom(head.getData(), 0, head.getSize());
    document.copyFrom(tail.getData(), static_cast<int>(bytes - tail.getSize()), tail.getSize());
    return document;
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
