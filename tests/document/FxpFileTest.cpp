/*
 * Tests FXP preset files. FxpHeader builds the file header, and FxpDocumentLocator finds the
 * embedded document in a file's bytes in either the bank or the single-program layout.
 * FxpFileWriter writes header plus document to disk, RegularFileReader reads a regular file up to
 * a size limit, and FxpFileFailure maps a failed Result to a cause a user can act on. In-memory
 * helpers build the inputs: document pads a known start with 'x', fxpFile puts FxpHeader in front
 * of a chunk, programFile builds the other layout, and withWord overwrites one big-endian word so
 * that a single field can be made wrong.
 */
#include "document/DocumentConverter.h"
#include "document/DocumentConverterWrapper.h"
#include "document/FxpDocumentLocator.h"
#include "document/FxpFileFailure.h"
#include "document/FxpFileWriter.h"
#include "document/FxpHeader.h"
#include "services/RegularFileReader.h"
#include "support/ScopedFifo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace
{
juce::MemoryBlock bytes(std::string const& text)
{
    // Copies by size rather than up to a NUL, so documents with embedded zero bytes survive.
    return juce::MemoryBlock(text.data(), text.size());
}

std::string bigEndian(juce::uint32 value)
{
    // Most significant byte first: 1152 gives the bytes 00 00 04 80.
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The default start is six bytes passed with their length, so its trailing NUL is kept; resize
// pads with 'x' up to size, or cuts the start if size is shorter.
std::string document(size_t size, std::string const& start = std::string("#zip#\0", 6))
{
    auto text = start;
    text.resize(size, 'x');
    return text;
}

std::string fxpFile(std::string const& chunk)
{
    auto const header = FxpHeader::create(static_cast<juce::uint32>(chunk.size()));
    return std::string(static_cast<char const*>(header.getData()), header.getSize()) + chunk;
}

// The single-program layout: the chunk size at 56, the document from 60.
std::string programFile(std::string const& chunk)
{
    // The byte-size word counts everything after the first 8 bytes: 60 - 8 = 52 plus the chunk, so
    // a 200-byte chunk gives 252. Resizing to 56 fills the rest of the header with zeros.
    auto text = "CcnK" + bigEndian(static_cast<juce::uint32>(chunk.size() + 52)) + "FxCh";
    text.resize(56, '\0');
    return text + bigEndian(static_cast<juce::uint32>(chunk.size())) + chunk;
}

std::optional<FxpDocumentLocator::Location> locate(std::string const& file)
{
    // Uses the shared DocumentConverter wrapper, the same instance on every call.
    return FxpDocumentLocator::locate(file.data(), file.size(),
                                      DocumentConverterWrapper<DocumentConverter>::getShared());
}

std::string withWord(std::string file, size_t position, juce::uint32 value)
{
    // Overwrites exactly 4 bytes at position, leaving the length of the file unchanged.
    file.replace(position, 4, bigEndian(value));
    return file;
}
} // namespace

TEST(FxpHeader, IsTheBigEndianBankHeaderOfOneProgram)
{
    auto const header = FxpHeader::create(1000);
    std::string const text(static_cast<char const*>(header.getData()), header.getSize());

    ASSERT_EQ(header.getSize(), 160u);
    // The byte size 1152 is the chunk's 1000 plus the 160-byte header, minus the 8 bytes of the
    // first two words.
    EXPECT_EQ(text.substr(0, 28), "CcnK" + bigEndian(1152) + "FBCh" + bigEndian(1) + "QDW7" +
                                      std::string("\0\x02\0\x09", 4) + bigEndian(1));
    EXPECT_EQ(text.substr(28, 128), std::string(128, '\0'));
    EXPECT_EQ(text.substr(156), bigEndian(1000));
}

TEST(FxpDocumentLocator, FindsTheDocumentInEitherLayoutByItsSizesAndStart)
{
    struct Case
    {
        char const* what;
        std::string file;
        std::optional<size_t> offset;
    };
    // The bank case is 160 + 100 = 260 bytes with a byte size of 252. That is why 253 is one too
    // many, and a chunk size of 99 at 156 is one short.
    auto const bank = fxpFile(document(100));
    // Zeroing the words at 0, 8 and 16 shows the locator does not require those fields.
    auto const magicless = withWord(withWord(withWord(bank, 0, 0), 8, 0), 16, 0);
    auto const shortChunk = withWord(bank, 156, 99);
    auto const program = programFile(document(200));
    Case const cases[] = {
        {"bank layout", bank, 160},
        {"other magic words, plugin id, version and count", magicless, 160},
        {"XML document", fxpFile(document(100, "<?xml version")), 160},
        {"zip file document", fxpFile(document(100, std::string("#zipFile#\0", 10))), 160},
        {"single-program layout", program, 60},
        {"bare legacy body", fxpFile(std::string(7804, '\0')), 160},
        {"whole legacy record", fxpFile(std::string(7808, '\0')), 160},
        {"legacy record without the repeated word",
         fxpFile(std::string(4, '\0') + "\x01" + std::string(7803, '\0')), std::nullopt},
        {"legacy body of an unknown version", fxpFile(std::string("\x01").append(7803, '\0')), std::nullopt},
        {"169 bytes", fxpFile(document(9)), std::nullopt},
        {"170 bytes", fxpFile(document(10)), 160},
        {"chunk size one short of the byte size", shortChunk, std::nullopt},
        {"no document start", fxpFile(document(100, "PluginState")), std::nullopt},
        {"byte size one more than the chunk needs", withWord(bank, 4, 253), std::nullopt},
        {"bytes after the declared end", bank + "trailing", 160},
        {"shorter than declared", bank.substr(0, bank.size() - 1), 160},
        {"legacy body shorter than declared", fxpFile(std::string(7804, '\0')).substr(0, 400), 160},
        {"byte size overflowing", withWord(bank, 4, 0xfffffff8), std::nullopt},
        {"empty", "", std::nullopt},
    };

    for (auto const& c : cases)
    {
        auto const found = locate(c.file);
        // An ASSERT leaves the whole test at the first case whose presence is wrong; the name
        // streamed after it says which case.
        ASSERT_EQ(found.has_value(), c.offset.has_value()) << c.what;
        if (found)
        {
            EXPECT_EQ(found->offset, *c.offset) << c.what;
            // In every accepted case the located size runs to the file's actual end, including
            // trailing bytes or a cut tail.
            EXPECT_EQ(found->offset + found->size, c.file.size()) << c.what;
        }
    }
}

class FxpFileTest : public ::testing::Test
{
protected:
    juce::TemporaryFile folder;
    juce::File target;

    void SetUp() override
    {
        ASSERT_TRUE(folder.getFile().createDirectory());
        // Only the path is set; the file itself does not exist until a test writes it.
        target = folder.getFile().getChildFile("preset.fxp");
    }
    void TearDown() override { folder.getFile().deleteRecursively(); }
};

TEST_F(FxpFileTest, WritesHeaderAndDocumentAndReadsThemBack)
{
    auto const chunk = document(300);

    ASSERT_TRUE(FxpFileWriter::write(target, bytes(chunk)).status.wasOk());

    // The limit of 1 << 20 bytes is far above the 460 bytes written, so nothing is cut.
    auto const read = RegularFileReader::read(target, 1 << 20);
    ASSERT_TRUE(read.status.wasOk());
    EXPECT_EQ(read.bytes, bytes(fxpFile(chunk)));
    // A single file means no temporary file was left beside the target.
    EXPECT_EQ(folder.getFile().getNumberOfChildFiles(juce::File::findFiles), 1);
}

TEST_F(FxpFileTest, SavingOverALongerFileLeavesExactlyHeaderAndDocument)
{
    ASSERT_TRUE(target.replaceWithData(std::string(5000, 'z').data(), 5000));

    ASSERT_TRUE(FxpFileWriter::write(target, bytes(document(40))).status.wasOk());

    // 200 is the 160-byte header plus the 40-byte document, so the old file's remaining bytes are
    // gone.
    EXPECT_EQ(target.getSize(), 200);
}

TEST_F(FxpFileTest, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile)
{
    auto const inMissingFolder = folder.getFile().getChildFile("missing").getChildFile("preset.fxp");
    auto const occupied = folder.getFile().getChildFile("folder.fxp");
    // The target name is a directory that holds a file, so a write to it must fail without
    // touching that file.
    ASSERT_TRUE(occupied.getChildFile("kept").create());

    EXPECT_FALSE(FxpFileWriter::write(inMissingFolder, bytes(document(40))).status.wasOk());
    EXPECT_FALSE(FxpFileWriter::write(occupied, bytes(document(40))).status.wasOk());

    EXPECT_TRUE(occupied.getChildFile("kept").existsAsFile());
    // The only entry left is the occupied folder: neither failed write created or left anything.
    EXPECT_EQ(folder.getFile().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}

// The causes a user can act on come from real writes where this system can make them fail (sysfs refuses new
// files even to root); a read-only file system and a full disk from the words the system gives for them. A
// FIFO in the file's place is refused as the reader refuses it; a link into a file names the file the write
// names (the path the system refused), whose folder is no folder but no missing one: only the system's words
// say what is wrong.
TEST_F(FxpFileTest, AFailedWriteTellsAMissingFolderNoPermissionAReadOnlyFileSystemAndAFullDisk)
{
    using Cause = FxpFileFailure::Cause;
    auto const inMissingFolder = folder.getFile().getChildFile("Documents").getChildFile("mypreset.fxp");
    auto const inSysfs = juce::File("/sys/mypreset.fxp");
    auto const writable = folder.getFile().getChildFile("mypreset.fxp");
    ScopedFifo const fifo(folder.getFile().getChildFile("fifo.fxp"));
    auto const intoAFile = folder.getFile().getChildFile("NotDir.fxp");
    ASSERT_TRUE(folder.getFile().getChildFile("Real.fxp").replaceWithText("a file"));
    // The link is created at intoAFile and points to x.fxp under Real.fxp, whose parent is a
    // regular file.
    ASSERT_TRUE(folder.getFile().getChildFile("Real.fxp/x.fxp").createSymbolicLink(intoAFile, false));
    // The write follows the link, so its failure reports the path the system refused alongside the
    // status.
    auto const [throughAFile, refusedPath] = FxpFileWriter::write(intoAFile, bytes(document(40)));
    struct Case
    {
        juce::File target;
        juce::Result written;
        Cause cause;
    };
    Case const cases[] = {
        {inMissingFolder, FxpFileWriter::write(inMissingFolder, bytes(document(40))).status,
         Cause::folderMissing},
        {inSysfs, FxpFileWriter::write(inSysfs, bytes(document(40))).status, Cause::noWritePermission},
        {writable, juce::Result::fail(std::strerror(EROFS)), Cause::readOnlyFileSystem},
        {writable, juce::Result::fail(std::strerror(ENOSPC)), Cause::diskFull},
        {writable, juce::Result::fail(std::strerror(EIO)), Cause::other},
        {fifo.path, FxpFileWriter::write(fifo.path, bytes(document(40))).status,
         Cause::notRegularFileToReplace},
        {refusedPath, throughAFile, Cause::other},
    };
    for (auto const& c : cases)
    {
        EXPECT_TRUE(c.written.failed()) << c.target.getFullPathName();
        // The target file is streamed with the message so a failed case can be told apart.
        EXPECT_EQ(FxpFileFailure::causeOfSave(c.target, c.written), c.cause)
            << c.target.getFullPathName() << ": " << c.written.getErrorMessage();
    }
}

// The reader's failures as a load meets them; no permission (root reads any file) from the system's words. A
// name holding U+FFFD, the character a listing shows for a stray byte, is missing as any other name is: a
// name that is not UTF-8 is told from the chooser's mark, before anything is read.
TEST_F(FxpFileTest, AFailedReadTellsAMissingFileNoPermissionAFolderAndWhatIsNoFile)
{
    using Cause = FxpFileFailure::Cause;
    // Keeps only the status, since the causes depend on the failure message alone.
    auto const readOf = [](juce::File const& file) { return RegularFileReader::read(file, 1 << 20).status; };
    auto const replacementFolder = folder.getFile().getChildFile(juce::String::fromUTF8("a\xEF\xBF\xBD"));
    ASSERT_TRUE(replacementFolder.createDirectory().wasOk());
    // A 256-character name exceeds a single file name's length limit, which maps to no specific
    // cause.
    auto const tooLong = folder.getFile().getChildFile(juce::String::repeatedString("a", 256));
    struct Case
    {
        juce::Result read;
        Cause cause;
    };
    Case const cases[] = {
        {readOf(target), Cause::fileMissing},
        {readOf(folder.getFile().getChildFile(juce::String::fromUTF8("Presets \xEF\xBF\xBD 2009.fxp"))),
         Cause::fileMissing},
        {readOf(replacementFolder.getChildFile("gone.fxp")), Cause::fileMissing},
        {readOf(tooLong), Cause::other},
        {readOf(folder.getFile()), Cause::folder},
        {readOf(juce::File("/dev/null")), Cause::notRegularFile},
        {juce::Result::fail(std::strerror(EACCES)), Cause::noReadPermission},
        {juce::Result::fail(std::strerror(EIO)), Cause::other},
    };
    for (auto const& c : cases)
    {
        EXPECT_TRUE(c.read.failed());
        EXPECT_EQ(FxpFileFailure::causeOfLoad(c.read), c.cause) << c.read.getErrorMessage();
    }
}

TEST_F(FxpFileTest, TheReaderReadsARegularFileUpToTheLimit)
{
    auto const file = folder.getFile().getChildFile("text");
    ASSERT_TRUE(file.replaceWithText("0123456789"));

    auto const whole = RegularFileReader::read(file, 100);
    // A limit below the file size cuts the bytes, yet the read still counts as successful.
    auto const cut = RegularFileReader::read(file, 4);

    ASSERT_TRUE(whole.status.wasOk()) << whole.status.getErrorMessage();
    EXPECT_EQ(whole.bytes.toString(), "0123456789");
    ASSERT_TRUE(cut.status.wasOk());
    EXPECT_EQ(cut.bytes.toString(), "0123");
}

// Each refusal names its cause in the system's words, as JUCE's streams do, so callers can tell the user why.
TEST_F(FxpFileTest, TheReaderRefusesWhatIsNoRegularFileWithoutOpeningIt)
{
    ScopedFifo const fifo(folder.getFile().getChildFile("fifo"));
    struct Case
    {
        juce::File file;
        juce::String reason;
    };
    Case const cases[] = {
        {folder.getFile().getChildFile("missing"), std::strerror(ENOENT)},
        {folder.getFile(), std::strerror(EISDIR)},
        {fifo.path, RegularFileReader::notRegularFile},
        {juce::File("/dev/zero"), RegularFileReader::notRegularFile},
    };
    for (auto const& c : cases)
    {
        RegularFileReader::Outcome outcome;
        // Opening a FIFO for reading blocks until a writer appears, so the read runs under a check
        // that it returns at all.
        EXPECT_TRUE(fifo.returnsWithoutBlocking([&] { outcome = RegularFileReader::read(c.file, 1 << 20); }))
            << c.file.getFullPathName();
        EXPECT_EQ(outcome.status.getErrorMessage(), c.reason) << c.file.getFullPathName();
        // A refused read yields no bytes.
        EXPECT_EQ(outcome.bytes.getSize(), 0u) << c.file.getFullPathName();
    }
}
