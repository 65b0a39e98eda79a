/*
 * Checks that RegularFileReader reads at most a given number of bytes from a regular file, and
 * refuses anything else with no bytes and a reason. The fixture makes a fresh folder at a
 * temporary path in SetUp and removes it with its contents in TearDown.
 */
#include "services/RegularFileReader.h"

#include "support/ScopedFifo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace regular_file_reader_test
{
namespace
{
class RegularFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.getFile().createDirectory()); }
    void TearDown() override { folder.getFile().deleteRecursively(); }

    juce::TemporaryFile folder;
};
} // namespace

TEST_F(RegularFileReaderTest, ReadsARegularFileUpToTheLimit)
{
    auto const file = folder.getFile().getChildFile("text");
    ASSERT_TRUE(file.replaceWithText("0123456789"));

    auto const whole = RegularFileReader::read(file, 100);
    // A limit of 4 on the 10-byte file keeps the first four bytes and still reports success.
    auto const cut = RegularFileReader::read(file, 4);

    ASSERT_TRUE(whole.status.wasOk()) << whole.status.getErrorMessage();
    EXPECT_EQ(whole.bytes.toString(), "0123456789");
    ASSERT_TRUE(cut.status.wasOk());
    EXPECT_EQ(cut.bytes.toString(), "0123");
}

// Each refusal names its cause in the system's words, as JUCE's streams do, so callers can tell the user why.
TEST_F(RegularFileReaderTest, RefusesWhatIsNoRegularFileWithoutOpeningIt)
{
    // Opening a FIFO to read waits for a writer, so a reader that opened it would hang.
    // returnsWithoutBlocking tells that apart from a refusal.
    ScopedFifo const fifo(folder.getFile().getChildFile("fifo"));
    struct Case
    {
        juce::File file;
        juce::String reason;
    };
    // A missing file and a folder carry the system's messages for ENOENT and EISDIR. A FIFO and
    // /dev/zero exist but are not regular, so they carry notRegularFile.
    Case const cases[] = {
        {folder.getFile().getChildFile("missing"), std::strerror(ENOENT)},
        {folder.getFile(), std::strerror(EISDIR)},
        {fifo.path, RegularFileReader::notRegularFile},
        {juce::File("/dev/zero"), RegularFileReader::notRegularFile},
    };
    for (auto const& c : cases)
    {
        RegularFileReader::Outcome outcome;
        // With a 1 MiB limit, reading /dev/zero would return bytes, so the empty result shows it
        // was refused before reading.
        EXPECT_TRUE(fifo.returnsWithoutBlocking([&] { outcome = RegularFileReader::read(c.file, 1 << 20); }))
            << c.file.getFullPathName();
        EXPECT_EQ(outcome.status.getErrorMessage(), c.reason) << c.file.getFullPathName();
        EXPECT_EQ(outcome.bytes.getSize(), 0u) << c.file.getFullPathName();
    }
}
} // namespace regular_file_reader_test
