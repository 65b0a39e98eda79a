#include "services/ReplacingFileWriter.h"

#include "document/FxpFileWriter.h"
#include "document/FxpHeader.h"
#include "services/RegularFileReader.h"
#include "support/AnsweredRenames.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedFullFileSystem.h"
#include "wave_editor/WaveClipboard.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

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

// Puts a FIFO, a device (the null device's or the first loop device's numbers) or a bound socket of that mode
// at the path; false where the system refuses to make it (a device, to a process that may not make one).
bool makeNode(std::string const& path, mode_t kind, mode_t mode)
{
    if (kind == S_IFSOCK)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        auto const socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        auto const bound =
            socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr const*>(&address), sizeof address) == 0;
        ::close(socket);
        return bound && ::chmod(path.c_str(), mode) == 0;
    }
    auto const device = kind == S_IFCHR ? makedev(1, 3) : kind == S_IFBLK ? makedev(7, 0) : 0;
    return ::mknod(path.c_str(), kind | mode, device) == 0 && ::chmod(path.c_str(), mode) == 0;
}

bool isDevice(mode_t kind)
{
    return kind == S_IFCHR || kind == S_IFBLK;
}

// This thread meets files as another user would while this lives: the system checks files against the
// file-system ids, which setfsuid changes for the calling thread only, and root's rights over files go with
// them. Not active where the process may not change them (it is not root).
class ScopedFileSystemUser
{
public:
    ScopedFileSystemUser(uid_t uid, gid_t gid)
        : previousGroup(static_cast<gid_t>(::setfsgid(gid))),
          previousUser(static_cast<uid_t>(::setfsuid(uid)))
    {
        active = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid &&
                 static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) == gid;
    }

    ~ScopedFileSystemUser()
    {
        ::setfsuid(previousUser);
        ::setfsgid(previousGroup);
    }

    ScopedFileSystemUser(ScopedFileSystemUser const&) = delete;
    ScopedFileSystemUser& operator=(ScopedFileSystemUser const&) = delete;

    bool isActive() const { return active; }

private:
    gid_t const previousGroup;
    uid_t const previousUser;
    bool active = false;
};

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
// it replaces. A FIFO, a device or a socket in the file's place stays, and the write says why as the reader
// does.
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
        mode_t kind = S_IFREG; // of the entry in the file's place
    };
    auto const* const notRegular = RegularFileReader::notRegularFile;
    Case const cases[]{
        {"a write that fails partway", "preset.fxp", 0644, 100, std::strerror(EFBIG), 0644},
        {"a 255-byte name", "x" + repeated("\xC3\xA9", 125) + ".fxp", std::nullopt, 0, nullptr, defaultMode},
        {"a 255-byte name of 3-byte characters", "xy" + repeated("\xEF\xBF\xBD", 83) + ".fxp", 0644, 0,
         nullptr, 0644},
        {"a file only its owner may read", "preset.fxp", 0600, 0, nullptr, 0600},
        {"a mode the process's mask would narrow", "preset.fxp", 0666, 0, nullptr, 0666},
        {"no file yet", "preset.fxp", std::nullopt, 0, nullptr, defaultMode},
        {"a FIFO in the file's place", "preset.fxp", 0640, 0, notRegular, 0640, S_IFIFO},
        {"a character device in the file's place", "preset.fxp", 0640, 0, notRegular, 0640, S_IFCHR},
        {"a block device in the file's place", "preset.fxp", 0640, 0, notRegular, 0640, S_IFBLK},
        {"a socket in the file's place", "preset.fxp", 0640, 0, notRegular, 0640, S_IFSOCK},
    };
    std::string const old = "the old content";
    std::string const content = repeated("new content ", 100);
    auto devicesRefused = 0;

    for (auto const& c : cases)
    {
        TearDown();
        SetUp();
        auto const path = folder + "/" + c.name;
        if (c.oldMode && c.kind == S_IFREG)
        {
            std::ofstream(path, std::ios::binary) << old;
            ASSERT_EQ(::chmod(path.c_str(), *c.oldMode), 0) << c.what;
        }
        if (c.oldMode && c.kind != S_IFREG && !makeNode(path, c.kind, *c.oldMode))
        {
            ASSERT_TRUE(isDevice(c.kind)) << c.what << ": " << std::strerror(errno);
            ++devicesRefused;
            continue;
        }
        // The names are UTF-8: a juce::String holds them byte for byte.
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
        struct stat status
        {
        };
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << c.what;
        EXPECT_EQ(status.st_mode & S_IFMT, c.kind) << c.what;
        EXPECT_EQ(status.st_mode & 07777, c.mode) << c.what;
        // Opening a FIFO to read would wait for a writer.
        if (S_ISREG(status.st_mode))
        {
            EXPECT_EQ(contentOf(path), c.reason != nullptr ? old : content) << c.what;
        }
        EXPECT_EQ(names(), std::vector<std::string>{c.name}) << c.what << ": no other file is left";
    }
    if (devicesRefused > 0)
        GTEST_SKIP() << devicesRefused << " rows with a device left out: the system refused to make one";
}

// An entry set aside moves only once the new file is whole and comes back when the new file cannot take its
// place: whatever it is (a link is not followed), it is found after the write in its place or under the other
// name, as it was, and where it cannot come back the failure says where it is. A folder stays, and an entry
// that has the other name, or takes it meanwhile on a file system without a rename that refuses to replace,
// is never replaced.
TEST_F(ReplacingFileWriterTest, AWriteSettingAsideMovesTheEntryOnlyOnceTheNewFileIsInPlace)
{
    enum class Entry
    {
        nothing,
        file,
        link,
        fifo,
        aFolder
    };
    enum class Failure
    {
        none,
        fillingTheNewFile,
        puttingItInPlace,
        puttingItInPlaceAndMovingBack,
        // The file system refuses RENAME_NOREPLACE.
        noReplacingRefused,
        noReplacingRefusedAsTheOtherNameIsTaken
    };
    struct Case
    {
        char const* what;
        Entry entry;
        Failure failure;
        bool asideTaken;
        int error; // 0 when written
    };
    Case const cases[]{
        {"nothing there", Entry::nothing, Failure::none, false, 0},
        {"a file", Entry::file, Failure::none, false, 0},
        {"a link to a file", Entry::link, Failure::none, false, 0},
        {"a FIFO", Entry::fifo, Failure::none, false, 0},
        {"a folder", Entry::aFolder, Failure::none, false, EISDIR},
        {"a file, the new file failing partway", Entry::file, Failure::fillingTheNewFile, false, EFBIG},
        {"a link, the new file failing partway", Entry::link, Failure::fillingTheNewFile, false, EFBIG},
        {"a file, the new file failing to take its place", Entry::file, Failure::puttingItInPlace, false,
         EIO},
        {"a link, the new file failing to take its place", Entry::link, Failure::puttingItInPlace, false,
         EIO},
        {"a FIFO, the new file failing to take its place", Entry::fifo, Failure::puttingItInPlace, false,
         EIO},
        {"a file, the new file failing to take its place and the file to move back", Entry::file,
         Failure::puttingItInPlaceAndMovingBack, false, EIO},
        {"a link, the new file failing to take its place and the link to move back", Entry::link,
         Failure::puttingItInPlaceAndMovingBack, false, EIO},
        {"a file whose other name is taken", Entry::file, Failure::none, true, EEXIST},
        {"a link whose other name is held by a link to nothing", Entry::link, Failure::none, true, EEXIST},
        {"a file, on a file system without RENAME_NOREPLACE", Entry::file, Failure::noReplacingRefused, false,
         0},
        {"a link, on a file system without RENAME_NOREPLACE", Entry::link, Failure::noReplacingRefused, false,
         0},
        {"a file, on a file system without RENAME_NOREPLACE, its other name taken meanwhile", Entry::file,
         Failure::noReplacingRefusedAsTheOtherNameIsTaken, false, EEXIST},
    };
    std::string const old = "the old content";
    std::string const taken = "another entry";
    std::string const content = repeated("new content ", 100);
    std::string filterRefused;

    for (auto const& c : cases)
    {
        TearDown();
        SetUp();
        auto const path = folder + "/prefs.plist";
        auto const aside = folder + "/prefs.plist.unreadable";
        auto const linked = folder + "/linked.txt";
        std::ofstream(linked, std::ios::binary) << old;
        if (c.entry == Entry::file)
            std::ofstream(path, std::ios::binary) << old;
        if (c.entry == Entry::link)
        {
            ASSERT_EQ(::symlink("linked.txt", path.c_str()), 0) << c.what;
        }
        if (c.entry == Entry::fifo)
        {
            ASSERT_TRUE(makeNode(path, S_IFIFO, 0600)) << c.what;
        }
        if (c.entry == Entry::aFolder)
        {
            ASSERT_TRUE(std::filesystem::create_directory(path)) << c.what;
        }
        if (c.asideTaken && c.entry == Entry::link)
        {
            ASSERT_EQ(::symlink("gone.txt", aside.c_str()), 0) << c.what;
        }
        else if (c.asideTaken)
            std::ofstream(aside, std::ios::binary) << taken;

        auto written = juce::Result::ok();
        auto const write = [&] {
            written =
                ReplacingFileWriter::writeSettingAside(juce::File(path), content, juce::File(aside)).status;
        };
        auto noReplacingRenames = 0;
        auto const answer = [&](AskedRename const& rename)
        {
            if (rename.mayReplace)
                return c.failure == Failure::puttingItInPlace ||
                               c.failure == Failure::puttingItInPlaceAndMovingBack
                           ? EIO
                           : 0;
            if (c.failure == Failure::noReplacingRefusedAsTheOtherNameIsTaken)
                std::ofstream(aside, std::ios::binary) << taken;
            if (c.failure == Failure::noReplacingRefused ||
                c.failure == Failure::noReplacingRefusedAsTheOtherNameIsTaken)
                return EINVAL;
            return ++noReplacingRenames > 1 && c.failure == Failure::puttingItInPlaceAndMovingBack ? EIO : 0;
        };
        if (c.failure == Failure::fillingTheNewFile)
        {
            ScopedFileSizeLimit const limit(100);
            write();
        }
        else if (c.failure != Failure::none)
        {
            if (filterRefused = withRenamesAnswered(answer, write); !filterRefused.empty())
                continue;
        }
        else
            write();

        auto const keptAside = c.failure == Failure::puttingItInPlaceAndMovingBack;
        auto const asideTaken = c.asideTaken || c.failure == Failure::noReplacingRefusedAsTheOtherNameIsTaken;
        EXPECT_EQ(written.failed(), c.error != 0) << c.what << ": " << written.getErrorMessage();
        if (c.error != 0)
        {
            EXPECT_EQ(written.getErrorMessage().toStdString(),
                      std::strerror(c.error) + (keptAside ? "; what was there is now " + aside : ""))
                << c.what;
        }
        // Where the entry is now, and the names beside it.
        auto const entryAt = c.error == 0 || keptAside ? aside : path;
        std::vector<std::string> expected{"linked.txt"};
        if ((c.entry != Entry::nothing && !keptAside) || c.error == 0)
            expected.push_back("prefs.plist");
        if ((c.entry != Entry::nothing && (c.error == 0 || keptAside)) || asideTaken)
            expected.push_back("prefs.plist.unreadable");
        auto found = names();
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << c.what << ": no other file is left";
        if (c.error == 0)
        {
            EXPECT_EQ(contentOf(path), content) << c.what;
        }
        if (asideTaken && c.entry == Entry::link)
        {
            EXPECT_EQ(std::filesystem::read_symlink(aside).string(), "gone.txt")
                << c.what << ": the entry under the other name stays";
        }
        else if (asideTaken)
        {
            EXPECT_EQ(contentOf(aside), taken) << c.what << ": the entry under the other name stays";
        }
        std::error_code error;
        struct stat status
        {
        };
        if (c.entry != Entry::nothing)
        {
            ASSERT_EQ(::lstat(entryAt.c_str(), &status), 0) << c.what;
        }
        if (c.entry == Entry::file)
        {
            EXPECT_EQ(contentOf(entryAt), old) << c.what;
        }
        if (c.entry == Entry::link)
        {
            EXPECT_EQ(std::filesystem::read_symlink(entryAt, error).string(), "linked.txt") << c.what;
        }
        if (c.entry == Entry::fifo)
        {
            EXPECT_TRUE(S_ISFIFO(status.st_mode)) << c.what;
        }
        if (c.entry == Entry::aFolder)
        {
            EXPECT_TRUE(S_ISDIR(status.st_mode)) << c.what;
        }
        EXPECT_EQ(contentOf(linked), old) << c.what << ": the linked file stays";
    }
    if (!filterRefused.empty())
        GTEST_SKIP() << "the rows whose renames fail were left out: the system refused the filter ("
                     << filterRefused << ")";
}

// A preset or the wave clipboard kept in a library folder through a link: the file the link leads to (along a
// chain of links, or made when missing) is replaced in its own folder and keeps its mode, its owner and its
// group, and the link stays; where the group cannot be kept (in a setgid folder, written by a user outside
// the old group), the new group may do no more than everyone else. A link to a folder, a FIFO, a device or a
// socket fails before anything is written, one through a file the system cannot follow names the system's
// reason; any failure leaves the linked file as it was and names it.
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
        nothing,
        fifo,
        characterDevice,
        socket,
        fileInAFile // the link names a file inside the linked file
    };
    // Whose the linked file and its folder are, and who writes; every id but root's is nobody's on the
    // system.
    enum class Owners
    {
        writer,
        anotherUser,                // root writes another user's file
        anotherGroupInSetgidFolder, // root writes in a folder that gives new files its group
        writerOutsideTheOldGroup    // another user writes there, in none of the groups concerned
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
        Owners owners = Owners::writer;
        mode_t modeAfter = 0; // 0: the mode stays
    };
    constexpr uid_t anotherUser = 65534;
    constexpr gid_t anotherUsersGroup = 65534;
    constexpr gid_t anotherGroup = 65533;
    constexpr gid_t folderGroup = 4242;
    constexpr uid_t writingUser = 4321;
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
        {"a link to a FIFO", Writer::bytes, Linked::fifo, false, 0, false, 0, 0640},
        {"a chain of links to a FIFO", Writer::bytes, Linked::fifo, true, 0, false, 0, 0640},
        {"a link to a character device", Writer::bytes, Linked::characterDevice, false, 0, false, 0, 0640},
        {"a link to a socket", Writer::bytes, Linked::socket, false, 0, false, 0, 0640},
        {"the wave clipboard through a link to a FIFO", Writer::waveClipboard, Linked::fifo, false, 0, false,
         0, 0640},
        {"a link into a file", Writer::bytes, Linked::fileInAFile, false, 0, false, ENOTDIR, 0640},
        {"a link to another user's file", Writer::bytes, Linked::file, false, 0, false, 0, 0664,
         Owners::anotherUser},
        {"a link to a file of another group in a setgid folder", Writer::bytes, Linked::file, false, 0, false,
         0, 0664, Owners::anotherGroupInSetgidFolder},
        {"a link to a file in a setgid folder, written by a user outside its group", Writer::bytes,
         Linked::file, false, 0, false, 0, 0664, Owners::writerOutsideTheOldGroup, 0644},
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
    auto devicesRefused = 0;
    auto ownersRefused = 0;
    auto const isNode = [](Linked linked)
    { return linked == Linked::fifo || linked == Linked::characterDevice || linked == Linked::socket; };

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
        if (c.linked == Linked::file || c.linked == Linked::fileInAFile)
            std::ofstream(real, std::ios::binary) << old;
        if (c.linked == Linked::aFolder)
        {
            ASSERT_TRUE(std::filesystem::create_directory(real)) << c.what;
        }
        mode_t const kind = c.linked == Linked::fifo              ? S_IFIFO
                            : c.linked == Linked::characterDevice ? S_IFCHR
                            : c.linked == Linked::socket          ? S_IFSOCK
                                                                  : 0;
        if (isNode(c.linked) && !makeNode(real, kind, c.mode))
        {
            ASSERT_TRUE(isDevice(kind)) << c.what << ": " << std::strerror(errno);
            ++devicesRefused;
            continue;
        }
        if (c.linked != Linked::nothing)
        {
            ASSERT_EQ(::chmod(real.c_str(), c.mode), 0) << c.what;
        }
        // The ids the linked file ends with, and whether the row could give them.
        auto owner = ::geteuid();
        auto group = ::getegid();
        if (c.owners != Owners::writer && ::geteuid() != 0)
        {
            ++ownersRefused;
            continue;
        }
        if (c.owners != Owners::writer)
        {
            auto const setgid = c.owners != Owners::anotherUser;
            ASSERT_EQ(::chown(library.c_str(), 0, setgid ? folderGroup : 0), 0) << c.what;
            ASSERT_EQ(::chmod(library.c_str(), setgid ? 02777 : 0755), 0) << c.what;
            owner = c.owners == Owners::writerOutsideTheOldGroup ? writingUser : anotherUser;
            group = c.owners == Owners::anotherUser                  ? anotherUsersGroup
                    : c.owners == Owners::anotherGroupInSetgidFolder ? anotherGroup
                                                                     : folderGroup;
            auto const oldOwner = c.owners == Owners::writerOutsideTheOldGroup ? anotherUser : owner;
            ASSERT_EQ(::chown(real.c_str(), oldOwner,
                              c.owners == Owners::anotherUser ? anotherUsersGroup : anotherGroup),
                      0)
                << c.what;
            ASSERT_EQ(::chmod(real.c_str(), c.mode), 0) << c.what;
        }
        if (fullFileSystem)
            fullFileSystem->fill(".filler");
        auto const linkText = c.chained                         ? std::string("Middle.fxp")
                              : c.linked == Linked::fileInAFile ? "../library/Real.fxp/x.fxp"
                                                                : "../library/Real.fxp";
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
            std::optional<ScopedFileSystemUser> user;
            if (c.owners == Owners::writerOutsideTheOldGroup &&
                !user.emplace(writingUser, writingUser).isActive())
                ADD_FAILURE() << c.what << ": root could not write as another user";
            if (c.writer == Writer::preset)
                return FxpFileWriter::write(target, document);
            if (c.writer == Writer::waveClipboard)
                return WaveClipboard(target).store(*wave);
            return ReplacingFileWriter::write(target, content);
        }();

        auto const reason = isNode(c.linked) ? RegularFileReader::notRegularFile
                            : c.error != 0   ? std::strerror(c.error)
                                             : nullptr;
        EXPECT_EQ(written.failed(), reason != nullptr) << c.what << ": " << written.getErrorMessage();
        if (reason != nullptr)
        {
            EXPECT_EQ(written.getErrorMessage(), reason) << c.what;
        }
        // A link the system cannot follow names the path it refused.
        EXPECT_EQ(writtenFile.getFullPathName().toStdString(),
                  c.linked == Linked::fileInAFile ? real + "/x.fxp" : real)
            << c.what << ": names the linked file";
        std::error_code error;
        EXPECT_EQ(std::filesystem::read_symlink(link, error).string(), linkText)
            << c.what << ": the link stays";
        struct stat status
        {
        };
        ASSERT_EQ(::stat(real.c_str(), &status), 0) << c.what;
        EXPECT_EQ(status.st_mode & 07777, c.modeAfter != 0 ? c.modeAfter : c.mode) << c.what;
        EXPECT_EQ(status.st_uid, owner) << c.what;
        EXPECT_EQ(status.st_gid, group) << c.what;
        if (c.linked == Linked::aFolder)
        {
            EXPECT_TRUE(S_ISDIR(status.st_mode)) << c.what;
            EXPECT_TRUE(names(real).empty()) << c.what;
        }
        else if (isNode(c.linked))
        {
            EXPECT_EQ(status.st_mode & S_IFMT, kind) << c.what << ": stays what it was";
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
    if (fullFileSystemsRefused + devicesRefused + ownersRefused > 0)
        GTEST_SKIP() << fullFileSystemsRefused
                     << " rows on a full file system left out (no tmpfs may be mounted), " << devicesRefused
                     << " with a device (none may be made), " << ownersRefused
                     << " with other owners (the test is not root)";
}
