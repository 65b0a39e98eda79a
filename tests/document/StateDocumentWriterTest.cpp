/*
 * Tests StateDocumentWriter's four output formats on one fixed test tree. Binary is the JUCE
 * binary value tree. Zip is a marker followed by a zlib stream of that binary form. Xml is a
 * declaration followed by the element tree with CRLF lines. ZipFile is a marker followed by an
 * archive whose single entry holds the XML. Each test writes into a fresh block, or into a block
 * that already holds bytes. The bytes are checked directly, and then read back through the
 * product's readers.
 */
#include "document/StateDocumentWriter.h"

#include "document/BinaryValueTreeReader.h"
#include "document/DocumentTestTrees.h"
#include "document/XmlValueTreeReader.h"
#include "document/ZipEntryReader.h"
#include "document/ZlibInflater.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock write(StateDocumentFormat format)
{
    // A fresh, empty block, so the output starts at offset 0.
    juce::MemoryBlock target;
    StateDocumentWriter::write(makeDocumentTestTree(), format, target);
    return target;
}

std::string prefix(juce::MemoryBlock const& bytes, size_t count)
{
    // `std::min` keeps the read inside blocks shorter than `count`.
    return std::string(static_cast<char const*>(bytes.getData()), std::min(count, bytes.getSize()));
}

juce::MemoryBlock after(juce::MemoryBlock const& bytes, size_t offset)
{
    // The caller must pass an offset no larger than the block's size.
    return juce::MemoryBlock(static_cast<char const*>(bytes.getData()) + offset, bytes.getSize() - offset);
}

// The XML form keeps no value types: every property reads back as text.
bool equalAsText(juce::ValueTree const& a, juce::ValueTree const& b)
{
    // Property order is not compared, because each of `a`'s properties is looked up in `b` by
    // name. Children are compared in order.
    if (a.getType() != b.getType() || a.getNumProperties() != b.getNumProperties() ||
        a.getNumChildren() != b.getNumChildren())
        return false;
    for (int i = 0; i < a.getNumProperties(); ++i)
    {
        auto const name = a.getPropertyName(i);
        if (a[name].toString() != b[name].toString())
            return false;
    }
    for (int i = 0; i < a.getNumChildren(); ++i)
        if (!equalAsText(a.getChild(i), b.getChild(i)))
            return false;
    return true;
}
} // namespace

TEST(StateDocumentWriter, BinaryFormatIsJucesBinaryValueTree)
{
    auto const bytes = write(StateDocumentFormat::Binary);

    // Eleven characters of the type name plus the zero byte that ends the name in the binary form.
    EXPECT_EQ(prefix(bytes, 12), std::string("PluginState\0", 12));
    EXPECT_EQ(bytes, toBinary(makeDocumentTestTree()));
}

TEST(StateDocumentWriter, ValuesOutsideTheFormatsWriteTheBinaryFormat)
{
    // Negative, just past the known formats, and far out of range: all three fall back to Binary
    // rather than writing nothing.
    for (auto const value : {-1, 4, 1000})
        EXPECT_EQ(write(static_cast<StateDocumentFormat>(value)), write(StateDocumentFormat::Binary))
            << value;
}

TEST(StateDocumentWriter, ZipFormatIsMarkerZeroAndOneZlibStreamOfTheBinaryForm)
{
    auto const bytes = write(StateDocumentFormat::Zip);

    EXPECT_EQ(prefix(bytes, 6), std::string("#zip#\0", 6));
    // 0x78 is the usual first byte of a zlib header, so the stream is zlib-wrapped and not raw
    // deflate.
    EXPECT_EQ(static_cast<unsigned char>(bytes[6]), 0x78);
    auto const packed = after(bytes, 6);
    auto const unpacked = ZlibInflater::inflate(packed.getData(), packed.getSize(), 1 << 20);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, toBinary(makeDocumentTestTree()));
}

TEST(StateDocumentWriter, XmlFormatIsTheDeclarationThenTheElementTreeWithCrLfLines)
{
    auto const bytes = write(StateDocumentFormat::Xml);
    auto const text = bytes.toString();

    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PluginState "));
    EXPECT_TRUE(text.endsWith("</PluginState>\r\n"));
    // The block holds exactly the text's UTF-8 bytes, with no terminating zero added.
    EXPECT_EQ(bytes.getSize(), static_cast<size_t>(text.getNumBytesAsUTF8()));
    EXPECT_TRUE(
        equalAsText(XmlValueTreeReader::read(bytes.getData(), bytes.getSize()), makeDocumentTestTree()));
}

TEST(StateDocumentWriter, ZipFileFormatIsMarkerZeroAndAnArchiveWithTheXmlAsData)
{
    auto const bytes = write(StateDocumentFormat::ZipFile);

    EXPECT_EQ(prefix(bytes, 10), std::string("#zipFile#\0", 10));
    auto const archive = after(bytes, 10);
    // The stream reads `archive` without copying it, so `archive` must outlive `zip`. The true
    // argument hands ownership of the stream to `zip`.
    juce::ZipFile zip(new juce::MemoryInputStream(archive, false), true);
    ASSERT_EQ(zip.getNumEntries(), 1);
    EXPECT_EQ(zip.getEntry(0)->filename, "data");
    // Asking for "DATA" finds the entry named "data", so the lookup ignores case.
    auto const entry = ZipEntryReader::read(archive.getData(), archive.getSize(), "DATA", 1 << 20);
    ASSERT_TRUE(entry.has_value());
    // The entry's bytes are exactly the Xml format's output, declaration included.
    EXPECT_EQ(*entry, write(StateDocumentFormat::Xml));
}

TEST(StateDocumentWriter, AppendsToTheTargetBlock)
{
    juce::MemoryBlock target("ab", 2);

    StateDocumentWriter::write(makeDocumentTestTree(), StateDocumentFormat::Zip, target);

    // The existing "ab" stays in front, and the marker follows it.
    EXPECT_EQ(prefix(target, 8), std::string("ab#zip#\0", 8));
}

TEST(StateDocumentWriter, RoundTripsEveryFormatThroughTheReaders)
{
    auto const tree = makeDocumentTestTree();
    auto const binary = write(StateDocumentFormat::Binary);
    EXPECT_TRUE(BinaryValueTreeReader::read(binary.getData(), binary.getSize()).isEquivalentTo(tree));

    auto const zip = after(write(StateDocumentFormat::Zip), 6);
    auto const unpacked = ZlibInflater::inflate(zip.getData(), zip.getSize(), 1 << 20);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_TRUE(BinaryValueTreeReader::read(unpacked->getData(), unpacked->getSize()).isEquivalentTo(tree));

    auto const zipFile = after(write(StateDocumentFormat::ZipFile), 10);
    auto const entry = ZipEntryReader::read(zipFile.getData(), zipFile.getSize(), "data", 1 << 20);
    ASSERT_TRUE(entry.has_value());
    // The XML route loses value types, so it is compared as text.
    EXPECT_TRUE(equalAsText(XmlValueTreeReader::read(entry->getData(), entry->getSize()), tree));
}
