/*
 * Tests ZlibInflater and ZipEntryReader. Each unpacks a document from memory under an output size
 * limit and returns no value on any failure. zlibPacked builds a stream with JUCE's
 * GZIPCompressorOutputStream. zipArchive builds an archive with juce::ZipFile::Builder at a chosen
 * level, where 0 stores entries uncompressed. The tests check that data after a stream is ignored,
 * that every cut or corrupt input is refused, that the size limit includes its own value, and that
 * a name is matched without regard to case.
 */
#include "document/ZipEntryReader.h"
#include "document/ZlibInflater.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock zlibPacked(juce::MemoryBlock const& content)
{
    juce::MemoryOutputStream packed;
    {
        // The compressor's scope ends before the block is taken, so it has written the end of its
        // stream by then.
        juce::GZIPCompressorOutputStream compressor(packed);
        compressor.write(content.getData(), content.getSize());
    }
    return packed.getMemoryBlock();
}

juce::MemoryBlock zipArchive(std::initializer_list<std::pair<char const*, juce::MemoryBlock>> entries,
                             int level = 9)
{
    juce::ZipFile::Builder builder;
    for (auto const& [name, content] : entries)
        builder.addEntry(new juce::MemoryInputStream(content, true), level, name, juce::Time());
    juce::MemoryOutputStream archive;
    builder.writeToStream(archive, nullptr);
    return archive.getMemoryBlock();
}

juce::MemoryBlock text(char const* characters)
{
    return juce::MemoryBlock(characters, std::strlen(characters));
}

juce::MemoryBlock repeated(size_t size)
{
    juce::MemoryBlock block(size);
    block.fillWith('a');
    return block;
}
} // namespace

TEST(ZlibInflater, UnpacksACompleteStreamAndIgnoresWhatFollows)
{
    auto const content = text("the document");
    auto packed = zlibPacked(content);
    // Bytes after the end of the stream must not affect the result.
    packed.append("tail", 4);

    auto const unpacked = ZlibInflater::inflate(packed.getData(), packed.getSize(), 100);

    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(*unpacked, content);
}

TEST(ZlibInflater, RefusesCutCorruptAndOversizedStreams)
{
    auto const packed = zlibPacked(repeated(100000));
    auto corrupt = packed;
    // A byte near the end is changed, and the stream must then be refused.
    corrupt[corrupt.getSize() - 2] = static_cast<char>(corrupt[corrupt.getSize() - 2] ^ 0x55);

    // Every proper prefix of the stream is refused, from empty up to one byte short.
    for (size_t size = 0; size < packed.getSize(); ++size)
        EXPECT_FALSE(ZlibInflater::inflate(packed.getData(), size, 1 << 20).has_value()) << size;
    EXPECT_FALSE(ZlibInflater::inflate(corrupt.getData(), corrupt.getSize(), 1 << 20).has_value());
    EXPECT_FALSE(ZlibInflater::inflate("\x78\x9c garbage", 10, 1 << 20).has_value());
    EXPECT_FALSE(ZlibInflater::inflate(packed.getData(), packed.getSize(), 99999).has_value());
    // The limit includes its own value: 100000 bytes unpack under a limit of 100000 but not under
    // 99999.
    EXPECT_TRUE(ZlibInflater::inflate(packed.getData(), packed.getSize(), 100000).has_value());
    // Null data is refused even when a size is given.
    EXPECT_FALSE(ZlibInflater::inflate(nullptr, 10, 100).has_value());
}

TEST(ZipEntryReader, ReadsTheFirstEntryOfTheNameIgnoringCase)
{
    // Both "Data" and "data" match, and the first one in the archive wins.
    auto const archive =
        zipArchive({{"other", text("no")}, {"Data", text("first")}, {"data", text("second")}});

    auto const entry = ZipEntryReader::read(archive.getData(), archive.getSize(), "data", 100);

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(*entry, text("first"));
}

TEST(ZipEntryReader, ReadsStoredEntries)
{
    auto const archive = zipArchive({{"data", text("stored")}}, 0);

    auto const entry = ZipEntryReader::read(archive.getData(), archive.getSize(), "data", 100);

    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(*entry, text("stored"));
}

TEST(ZipEntryReader, RefusesMissingEntriesDamagedArchivesAndOversizedEntries)
{
    auto const archive = zipArchive({{"data", repeated(50000)}});
    auto const other = zipArchive({{"notdata", text("x")}});
    auto damaged = archive;
    // The entry's local header no longer starts with its signature, so its data cannot be found.
    damaged[2] = 0;
    EXPECT_FALSE(ZipEntryReader::read(other.getData(), other.getSize(), "data", 1 << 20).has_value());
    EXPECT_FALSE(ZipEntryReader::read("not a zip", 9, "data", 1 << 20).has_value());
    EXPECT_FALSE(ZipEntryReader::read(damaged.getData(), damaged.getSize(), "data", 1 << 20).has_value());
    EXPECT_FALSE(ZipEntryReader::read(archive.getData(), archive.getSize(), "data", 49999).has_value());
    // As with the inflater, a limit equal to the entry's 50000 bytes is enough.
    EXPECT_TRUE(ZipEntryReader::read(archive.getData(), archive.getSize(), "data", 50000).has_value());
    // Cuts into the entry or the directory; a cut end record may still be found whole enough.
    for (size_t size = 0; size + 22 < archive.getSize(); size += 7)
        EXPECT_FALSE(ZipEntryReader::read(archive.getData(), size, "data", 1 << 20).has_value())
            << size << " of " << archive.getSize();
}
