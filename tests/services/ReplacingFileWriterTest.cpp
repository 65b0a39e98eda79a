#include "services/ReplacingFileWriter.h"

#include "document/FxpFileWriter.h"
#include "document/FxpHeader.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedFullFileSystem.h"
#include "wave_editor/WaveClipboard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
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

std::string contentOf(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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
    std::vector<std::string> names(std::string const& in = {}) const
    {
        std::vector<std::string> found;
        for (auto const& entry : std::filesystem::directory_iterator(in.empty() ? folder : in))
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
        // A juce::String made through JUCE's unbounded form keeps a name's bytes as they are.
        juce::File const target(juce::String(juce::CharPointer_UTF8(path.c_str())));
        ASSERT_EQ(target.getFullPathName().toStdString(), path) << c.what;

        auto const written = [&]
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.fileSizeLimit != 0)
                limit.emplace(c.fileSizeLimit);
            return ReplacingFileWriter::write(target, content).status;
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

// A preset or the wave clipboard kept in a library folder through a link: the file the link leads to (along a
// chain of links, or made when missing) is replaced in its own folder and keeps its mode, and the link stays.
// A link to a folder fails before anything is written; any failure leaves the linked file as it was and names
// it.
TEST_F(ReplacingFileWriterTest, AWriteThroughALinkReplacesTheLinkedFileInItsFolderAndTheLinkStays)
{
    auto const defaultMode = static_cast<mode_t>(0666 & ~processUmask());
    enum class Writer
    {
        bytes,
        preset,
        waveClipboard
    };
    enum class Linked
    {
        file,
        aFolder,
        nothing
    };
    struct Case
    {
        char const* what;
        Writer writer;
        Linked linked;
        bool chained; // through a second link beside the first
        rlim_t fileSizeLimit;
        bool fullFileSystem;
        int error; // 0 when written
        mode_t mode;
    };
    Case const cases[]{
        {"a link to a file", Writer::bytes, Linked::file, false, 0, false, 0, 0640},
        {"a link to a folder", Writer::bytes, Linked::aFolder, false, 0, false, EISDIR, 0750},
        {"a link to nothing yet", Writer::bytes, Linked::nothing, false, 0, false, 0, defaultMode},
        {"a chain of links", Writer::bytes, Linked::file, true, 0, false, 0, 0640},
        {"a write that fails partway under the linked file", Writer::bytes, Linked::file, false, 100, false,
         EFBIG, 0640},
        {"a full file system under the linked file", Writer::bytes, Linked::file, false, 0, true, ENOSPC,
         0640},
        {"a preset through a link", Writer::preset, Linked::file, false, 0, false, 0, 0640},
        {"a preset through a link to a folder", Writer::preset, Linked::aFolder, false, 0, false, EISDIR,
         0750},
        {"the wave clipboard through a link", Writer::waveClipboard, Linked::file, false, 0, false, 0, 0640},
        {"the wave clipboard on a full file system", Writer::waveClipboard, Linked::file, false, 0, true,
         ENOSPC, 0640},
    };
    std::string const old = "the old content";
    std::string const content = repeated("new content ", 100);
    juce::MemoryBlock const document(content.data(), content.size());
    auto expectedPreset = FxpHeader::create(static_cast<std::uint32_t>(document.getSize()));
    expectedPreset.append(document.getData(), document.getSize());
    auto const wave = std::make_unique<WaveStateModel>();
    WaveStateModel::Data::createFrom(*wave, {{100, 0.5f, WavePoint::hard}}, StateUpdateContext{});
    auto const clipboardText = WaveClipboard::toJson(wave->getData()->points).toStdString();
    auto fullFileSystemsRefused = 0;

    for (auto const& c : cases)
    {
        TearDown();
        SetUp();
        auto const presets = folder + "/presets";
        auto const library = folder + "/library";
        auto const real = library + "/Real.fxp";
        auto const link = presets + "/Linked.fxp";
        ASSERT_TRUE(std::filesystem::create_directory(presets) && std::filesystem::create_directory(library));
        std::optional<ScopedFullFileSystem> fullFileSystem;
        if (c.fullFileSystem && !fullFileSystem.emplace(library).isMounted())
        {
            ++fullFileSystemsRefused;
            continue;
        }
        if (c.linked == Linked::file)
            std::ofstream(real, std::ios::binary) << old;
        if (c.linked == Linked::aFolder)
        {
            ASSERT_TRUE(std::filesystem::create_directory(real)) << c.what;
        }
        if (c.linked != Linked::nothing)
        {
            ASSERT_EQ(::chmod(real.c_str(), c.mode), 0) << c.what;
        }
        if (fullFileSystem)
            fullFileSystem->fill(".filler");
        auto const linkText = c.chained ? std::string("Middle.fxp") : "../library/Real.fxp";
        ASSERT_EQ(::symlink(linkText.c_str(), link.c_str()), 0) << c.what;
        if (c.chained)
        {
            ASSERT_EQ(::symlink("../library/Real.fxp", (presets + "/Middle.fxp").c_str()), 0) << c.what;
        }
        juce::File const target(link);

        auto const [written, writtenFile] = [&]
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.fileSizeLimit != 0)
                limit.emplace(c.fileSizeLimit);
            if (c.writer == Writer::preset)
                return FxpFileWriter::write(target, document);
            if (c.writer == Writer::waveClipboard)
                return WaveClipboard(target).store(*wave);
            return ReplacingFileWriter::write(target, content);
        }();

        EXPECT_EQ(written.failed(), c.error != 0) << c.what << ": " << written.getErrorMessage();
        if (c.error != 0)
        {
            EXPECT_EQ(written.getErrorMessage(), std::strerror(c.error)) << c.what;
        }
        EXPECT_EQ(writtenFile.getFullPathName().toStdString(), real) << c.what << ": names the linked file";
        std::error_code error;
        EXPECT_EQ(std::filesystem::read_symlink(link, error).string(), linkText)
            << c.what << ": the link stays";
        struct stat status
        {
        };
        ASSERT_EQ(::stat(real.c_str(), &status), 0) << c.what;
        EXPECT_EQ(status.st_mode & 07777, c.mode) << c.what;
        if (c.linked == Linked::aFolder)
        {
            EXPECT_TRUE(S_ISDIR(status.st_mode)) << c.what;
            EXPECT_TRUE(names(real).empty()) << c.what;
        }
        else
        {
            auto const expected = c.writer == Writer::preset
                                      ? std::string(static_cast<char const*>(expectedPreset.getData()),
                                                    expectedPreset.getSize())
                                  : c.writer == Writer::waveClipboard ? clipboardText
                                                                      : content;
            EXPECT_EQ(contentOf(real), c.error != 0 ? old : expected) << c.what;
        }
        auto const besideTheLink = c.chained ? std::vector<std::string>{"Linked.fxp", "Middle.fxp"}
                                             : std::vector<std::string>{"Linked.fxp"};
        auto presetNames = names(presets);
        std::sort(presetNames.begin(), presetNames.end());
        EXPECT_EQ(presetNames, besideTheLink) << c.what << ": nothing is written beside the link";
        auto libraryNames = names(library);
        std::erase(libraryNames, ".filler");
        EXPECT_EQ(libraryNames, std::vector<std::string>{"Real.fxp"})
            << c.what << ": no other file is left beside the linked file";
    }
    if (fullFileSystemsRefused > 0)
        GTEST_SKIP() << fullFileSystemsRefused
                     << " rows on a full file system left out: no tmpfs may be mounted";
}
