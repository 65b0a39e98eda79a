#include "services/ReplacingFileWriter.h"
#include "support/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace
{
// The mask new files are made with, as the system reports it.
mode_t processUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    ADD_FAILURE() << "no mask in /proc/self/status";
    return 022;
}

std::string repeated(std::string const& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

class ReplacingFileWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::create_directory(folder)); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The names in the folder, as the system gives them (not all of them UTF-8).
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (auto const& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        return found;
    }

    std::string const folder = juce::File::createTempFile("writer").getFullPathName().toStdString();
};
} // namespace

// A write reaches the disk whole or leaves the old file byte for byte, and says why in the system's words;
// any name the file system takes takes the temporary file beside it too; the file keeps the mode of the one
// it replaces.
TEST_F(ReplacingFileWriterTest, AWriteReplacesTheFileWholeKeepingItsModeOrLeavesItAndSaysWhy)
{
    auto const defaultMode = static_cast<mode_t>(0666 & ~processUmask());
    struct Case
    {
        char const* what;
        std::string name;
        std::optional<mode_t> oldMode; // none: no file yet
        rlim_t fileSizeLimit;          // 0: none
        char const* reason;            // null when written
        mode_t mode;
    };
    Case const cases[]{
        {"a write that fails partway", "preset.fxp", 0644, 100, std::strerror(EFBIG), 0644},
        {"a 255-byte name", "x" + repeated("\xC3\xA9", 125) + ".fxp", std::nullopt, 0, nullptr, defaultMode},
        {"a 255-byte name that is not UTF-8", repeated("\xE9", 251) + ".fxp", 0644, 0, nullptr, 0644},
        {"a file only its owner may read", "preset.fxp", 0600, 0, nullptr, 0600},
        {"a mode the process's mask would narrow", "preset.fxp", 0666, 0, nullptr, 0666},
        {"no file yet", "preset.fxp", std::nullopt, 0, nullptr, defaultMode},
    };
    std::string const old = "the old content";
    std::string const content = repeated("new content ", 100);

    for (auto const& c : cases)
    {
        TearDown();
        SetUp();
        auto const path = folder + "/" + c.name;
        if (c.oldMode)
        {
            std::ofstream(path, std::ios::binary) << old;
            ASSERT_EQ(::chmod(path.c_str(), *c.oldMode), 0) << c.what;
        }
        // A juce::String keeps a name read from the disk byte for byte, as JUCE's folder listing makes it.
        juce::File const target(juce::String(juce::CharPointer_UTF8(path.c_str())));
        ASSERT_EQ(target.getFullPathName().toStdString(), path) << c.what;

        auto const written = [&]
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.fileSizeLimit != 0)
                limit.emplace(c.fileSizeLimit);
            return ReplacingFileWriter::write(target, content);
        }();

        EXPECT_EQ(written.failed(), c.reason != nullptr) << c.what << ": " << written.getErrorMessage();
        if (c.reason != nullptr)
        {
            EXPECT_EQ(written.getErrorMessage(), c.reason) << c.what;
        }
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.reason != nullptr ? old : content)
            << c.what;
        struct stat status
        {
        };
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << c.what;
        EXPECT_EQ(status.st_mode & 07777, c.mode) << c.what;
        EXPECT_EQ(names(), std::vector<std::string>{c.name}) << c.what << ": no other file is left";
    }
}
