#include "services/FilePreferenceStore.h"
#include "services/PreferenceFileLock.h"
#include "services/StateDocumentLimits.h"
#include "support/AnsweredRenames.h"
#include "support/ScopedFifo.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedHomeNamed.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

namespace
{
const juce::String appId = "com.morvane.Tovrel2";

// The bytes this process has read from files so far, as the system counts them.
juce::int64 bytesReadByProcess()
{
    for (const auto& line : juce::StringArray::fromLines(juce::File("/proc/self/io").loadFileAsString()))
        if (line.startsWith("rchar:"))
            return line.fromFirstOccurrenceOf(":", false, false).trim().getLargeIntValue();
    ADD_FAILURE() << "no read count in /proc/self/io";
    return 0;
}

// The entries of the folder other than the preferences file and its lock.
juce::Array<juce::File> setAside(const juce::File& folder, const juce::File& file)
{
    auto entries = folder.findChildFiles(juce::File::findFilesAndDirectories, false);
    entries.removeFirstMatchingValue(file);
    entries.removeFirstMatchingValue(PreferenceFileLock::lockFileOf(file));
    return entries;
}

std::string readRaw(const juce::File& file)
{
    std::ifstream in(file.getFullPathName().toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the call with the rights of a user who owns none of the test's files. Root may search and write any
// folder: run as root, the call runs on a thread of its own as "nobody" (the system call changes the calling
// thread's credentials only; the C library's wrappers would change every thread's).
template <typename Call>
void asAnotherUser(Call&& call)
{
    if (::geteuid() != 0)
    {
        call();
        return;
    }
    const auto* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const auto uid = nobody->pw_uid;
    const auto gid = nobody->pw_gid;
    std::thread thread(
        [&]
        {
            if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, gid, gid, gid) != 0 ||
                ::syscall(SYS_setresuid, uid, uid, uid) != 0)
            {
                ADD_FAILURE() << "no other user: " << std::strerror(errno);
                return;
            }
            call();
        });
    thread.join();
}

// Another process that holds a write lock on a file (created when missing) until it is ended.
class LockHoldingProcess
{
public:
    explicit LockHoldingProcess(const juce::File& file)
    {
        const std::string path = file.getFullPathName().toStdString();
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        child = ::fork();
        if (child < 0)
        {
            ADD_FAILURE() << "no process: " << std::strerror(errno);
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        if (child == 0)
        {
            const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
            struct flock request
            {
            };
            request.l_type = F_WRLCK;
            request.l_whence = SEEK_SET;
            const char held = descriptor >= 0 && ::fcntl(descriptor, F_SETLKW, &request) == 0 ? 1 : 0;
            [[maybe_unused]] const auto written = ::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        char held = 0;
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 1) << path;
        ::close(ready[0]);
        ::close(ready[1]);
    }

    ~LockHoldingProcess()
    {
        if (child < 0)
            return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }

private:
    pid_t child = -1;
};

class FilePreferenceStoreTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        folder.deleteRecursively();
        // juce::File cannot name a file whose name is not UTF-8 to delete it.
        std::error_code ignored;
        std::filesystem::remove_all(dotfiles.getFullPathName().toStdString(), ignored);
    }

    juce::File folder = juce::File::createTempFile("prefs");
    // Another folder, where a link may lead.
    juce::File dotfiles = juce::File::createTempFile("dotfiles");
};
} // namespace

TEST_F(FilePreferenceStoreTest, ValuesRoundTripBetweenTwoStoreObjects)
{
    const juce::StringArray values{"",
                                   "125",
                                   "  blanks around  ",
                                   "line one\nline two\r\nline three",
                                   "<tag attr=\"x\">&amp; 'q'</tag>",
                                   juce::String::fromUTF8("Gr\xc3\xbc\xc3\x9f"
                                                          "e \xe2\x9c\x93"),
                                   juce::String::repeatedString("long ", 2000)};
    FilePreferenceStore writer(folder);
    FilePreferenceStore reader(folder);

    for (int i = 0; i < values.size(); ++i)
        ASSERT_TRUE(writer.write(appId, "key" + juce::String(i), values[i]).wasOk());

    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reader.read(appId, "key" + juce::String(i)), values[i]) << "value " << i;
}

TEST_F(FilePreferenceStoreTest, AbsentFileKeyOrApplicationReadsEmpty)
{
    FilePreferenceStore store(folder);
    EXPECT_EQ(store.read(appId, "Scaling"), "");

    ASSERT_TRUE(store.write(appId, "Scaling", "150").wasOk());
    EXPECT_EQ(store.read(appId, "Sync"), "");
    EXPECT_EQ(store.read("com.other.App", "Scaling"), "");
}

TEST_F(FilePreferenceStoreTest, RewritingAValueKeepsTheOthersInAPropertyList)
{
    FilePreferenceStore store(folder);
    ASSERT_TRUE(store.write(appId, "Scaling", "150").wasOk());
    ASSERT_TRUE(store.write(appId, "FxpDirectory", "/tmp").wasOk());
    ASSERT_TRUE(store.write(appId, "Scaling", "75").wasOk());

    EXPECT_EQ(store.read(appId, "Scaling"), "75");
    EXPECT_EQ(store.read(appId, "FxpDirectory"), "/tmp");

    const auto xml = juce::parseXML(store.getFile(appId));
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->hasTagName("plist"));
    EXPECT_EQ(xml->getChildByName("dict")->getNumChildElements(), 4);
    EXPECT_EQ(store.getFile(appId), folder.getChildFile(appId + ".plist"));
}

TEST_F(FilePreferenceStoreTest, ForeignEntriesReadEmptyAndSurviveWrites)
{
    FilePreferenceStore store(folder);
    ASSERT_TRUE(folder.createDirectory().wasOk());
    ASSERT_TRUE(store.getFile(appId).replaceWithText(
        "<plist version=\"1.0\"><dict><key>Count</key><integer>5</integer>"
        "<key>Scaling</key><string>125</string></dict></plist>"));

    EXPECT_EQ(store.read(appId, "Count"), "");
    EXPECT_EQ(store.read(appId, "Scaling"), "125");

    ASSERT_TRUE(store.write(appId, "Sync", "x").wasOk());
    EXPECT_TRUE(store.getFile(appId).loadFileAsString().contains("<integer>5</integer>"));
    EXPECT_EQ(store.read(appId, "Scaling"), "125");
}

TEST_F(FilePreferenceStoreTest, UnreadableFileCountsAsEmptyAndIsReplacedByAWrite)
{
    FilePreferenceStore store(folder);

    for (const auto* content : {"not xml at all", "<other><dict/></other>", "<plist><array/></plist>", "",
                                "<plist><dict><key>Scaling</key><key>Sync</key><string>1</"
                                "string><key>Scaling</key></dict></plist>"})
    {
        ASSERT_TRUE(folder.createDirectory().wasOk());
        ASSERT_TRUE(store.getFile(appId).replaceWithText(content));
        EXPECT_EQ(store.read(appId, "Scaling"), "") << content;

        ASSERT_TRUE(store.write(appId, "Scaling", "200").wasOk());
        EXPECT_EQ(store.read(appId, "Scaling"), "200") << content;
    }

    EXPECT_EQ(store.read(appId, "Sync"), "1");
}

// The file is read by every instance as it is built: one the document guard refuses (nested far too deep
// for the parser's stack, larger than any document, or naming a character beyond Unicode) reads as empty
// preferences, and the next write replaces it.
TEST_F(FilePreferenceStoreTest, AFileTheDocumentGuardRefusesReadsAsEmpty)
{
    FilePreferenceStore store(folder);
    const juce::String head = "<?xml version=\"1.0\"?><plist><dict><key>Scaling</key><string>125</string>";
    const juce::String tail = "</dict></plist>";
    const juce::String refused[]{
        head + juce::String::repeatedString("<dict>", 200000) +
            juce::String::repeatedString("</dict>", 200000) + tail,
        head + "<key>Sync</key><string>" +
            juce::String::repeatedString("x", static_cast<int>(StateDocumentLimits::maxBytes)) + "</string>" +
            tail,
        head + "<key>Sync</key><string>&#x110000;</string>" + tail};

    for (const auto& content : refused)
    {
        ASSERT_TRUE(folder.createDirectory().wasOk());
        ASSERT_TRUE(store.getFile(appId).replaceWithText(content));
        EXPECT_EQ(store.read(appId, "Scaling"), "") << content.substring(0, 100);

        ASSERT_TRUE(store.write(appId, "Sync", "1").wasOk());
        EXPECT_EQ(store.read(appId, "Sync"), "1");
    }
}

// Another program's file in the preferences file's place: a FIFO would block its reader for ever and a
// device would be read up to the size limit at every read.
TEST_F(FilePreferenceStoreTest, AFifoADeviceOrAFolderReadsAsEmptyWithoutBeingRead)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    ASSERT_TRUE(folder.createDirectory().wasOk());
    {
        const ScopedFifo fifo(file);
        juce::String value = "unread";
        EXPECT_TRUE(fifo.returnsWithoutBlocking([&] { value = store.read(appId, "Scaling"); }));
        EXPECT_EQ(value, "");
    }

    ASSERT_TRUE(juce::File("/dev/zero").createSymbolicLink(file, true));
    const auto before = bytesReadByProcess();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(store.read(appId, "Scaling"), "");
    EXPECT_LT(bytesReadByProcess() - before, 65536);

    ASSERT_TRUE(file.deleteFile());
    ASSERT_TRUE(file.getChildFile("mine").create().wasOk());
    EXPECT_EQ(store.read(appId, "Scaling"), "");
}

// A file the reader refuses may still hold the user's other keys: a write puts it aside under another name
// before writing its own, and leaves a folder where it is.
TEST_F(FilePreferenceStoreTest, AWriteSetsARefusedFileAsideAndNeverTouchesAFolder)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    const std::string head =
        "<?xml version=\"1.0\"?><plist><dict><key>FxpDirectory</key><string>/mine</string>";
    const std::string tail = "</dict></plist>";
    const std::string refused[]{head + juce::String::repeatedString("<dict>", 100).toStdString() +
                                    juce::String::repeatedString("</dict>", 100).toStdString() + tail,
                                head + "<key>Sync</key><string>" +
                                    std::string(StateDocumentLimits::maxBytes, 'x') + "</string>" + tail,
                                head + "<key>Sync</key><string>\xff\xfe</string>" + tail};

    for (const auto& content : refused)
    {
        ASSERT_TRUE(folder.deleteRecursively() && folder.createDirectory().wasOk());
        ASSERT_TRUE(file.replaceWithData(content.data(), content.size()));

        ASSERT_TRUE(store.write(appId, "Scaling", "125").wasOk());

        EXPECT_EQ(store.read(appId, "Scaling"), "125");
        const auto aside = setAside(folder, file);
        ASSERT_EQ(aside.size(), 1) << content.substr(0, 100);
        juce::MemoryBlock kept;
        ASSERT_TRUE(aside[0].loadFileAsData(kept));
        EXPECT_EQ(kept, juce::MemoryBlock(content.data(), content.size()));
    }

    ASSERT_TRUE(folder.deleteRecursively() && folder.createDirectory().wasOk());
    {
        const ScopedFifo fifo(file);
        EXPECT_TRUE(
            fifo.returnsWithoutBlocking([&] { EXPECT_TRUE(store.write(appId, "Scaling", "150").wasOk()); }));
        EXPECT_EQ(store.read(appId, "Scaling"), "150");
        EXPECT_EQ(setAside(folder, file).size(), 1);
    }

    ASSERT_TRUE(folder.deleteRecursively() && file.createDirectory().wasOk());
    EXPECT_TRUE(store.write(appId, "Scaling", "175").failed());
    EXPECT_TRUE(file.isDirectory());
    EXPECT_EQ(setAside(folder, file).size(), 0);
}

// The entry the reader refuses moves aside only once the new file is whole: a write that fails filling the
// new file, or putting it in place, leaves the entry in its place as it was, and nothing beside it.
TEST_F(FilePreferenceStoreTest, AWriteThatFailsLeavesTheEntryItWouldSetAsideInItsPlace)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    const std::string path = file.getFullPathName().toStdString();
    const std::string text = "not xml at all";
    const auto dotfile = dotfiles.getChildFile(".bashrc").getFullPathName().toStdString();
    enum class Kind
    {
        notAPropertyList,
        link,
        fifo
    };
    const std::pair<const char*, Kind> kinds[]{{"a file that is no property list", Kind::notAPropertyList},
                                               {"a link to one", Kind::link},
                                               {"a FIFO", Kind::fifo}};
    enum class Failure
    {
        none,
        fillingTheNewFile,
        puttingItInPlace,
        puttingItInPlaceAndMovingBack
    };
    const std::pair<Failure, const char*> failures[]{
        {Failure::none, nullptr},
        {Failure::fillingTheNewFile, std::strerror(EFBIG)},
        {Failure::puttingItInPlace, std::strerror(EIO)},
        {Failure::puttingItInPlaceAndMovingBack, std::strerror(EIO)}};
    const auto asidePath = file.getFullPathName() + ".unreadable";
    std::string filterRefused;
    // The entry at the path is the one made, byte for byte, link for link.
    const auto isAsMade = [&](const std::string& at, Kind kind)
    {
        struct stat status
        {
        };
        if (::lstat(at.c_str(), &status) != 0)
            return false;
        if (kind == Kind::fifo)
            return S_ISFIFO(status.st_mode);
        if (kind == Kind::link)
            return S_ISLNK(status.st_mode) && std::filesystem::read_symlink(at) == dotfile;
        return S_ISREG(status.st_mode) && readRaw(juce::File(at)) == text;
    };

    for (const auto& [what, kind] : kinds)
        for (const auto& [failure, reason] : failures)
        {
            TearDown();
            ASSERT_TRUE(folder.createDirectory().wasOk() && dotfiles.createDirectory().wasOk());
            ASSERT_TRUE(juce::File(dotfile).replaceWithText(text));
            ASSERT_TRUE(kind == Kind::notAPropertyList ? file.replaceWithText(text)
                        : kind == Kind::link           ? ::symlink(dotfile.c_str(), path.c_str()) == 0
                                                       : ::mkfifo(path.c_str(), 0600) == 0)
                << what;

            auto written = juce::Result::ok();
            const auto write = [&] { written = store.write(appId, "Scaling", "125"); };
            // The entry moves aside; the new file cannot take its place, nor, after it, the entry.
            auto movesAside = 0;
            const auto answer = [&](const AskedRename& rename)
            { return rename.mayReplace || ++movesAside > 1 ? EIO : 0; };
            if (failure == Failure::fillingTheNewFile)
            {
                const ScopedFileSizeLimit limit(64);
                write();
            }
            else if (failure == Failure::puttingItInPlace)
            {
                if (filterRefused = withReplacingRenamesRefused(write); !filterRefused.empty())
                    continue;
            }
            else if (failure == Failure::puttingItInPlaceAndMovingBack)
            {
                if (filterRefused = withRenamesAnswered(answer, write); !filterRefused.empty())
                    continue;
            }
            else
                write();

            const auto aside = setAside(folder, file);
            EXPECT_EQ(readRaw(juce::File(dotfile)), text) << what << ": the linked file stays";
            if (reason == nullptr)
            {
                EXPECT_TRUE(written.wasOk()) << what << ": " << written.getErrorMessage();
                EXPECT_EQ(store.read(appId, "Scaling"), "125") << what;
                ASSERT_EQ(aside.size(), 1) << what;
                EXPECT_EQ(aside[0].getFileName(), file.getFileName() + ".unreadable") << what;
                EXPECT_TRUE(isAsMade(aside[0].getFullPathName().toStdString(), kind)) << what;
                continue;
            }
            if (failure == Failure::puttingItInPlaceAndMovingBack)
            {
                EXPECT_TRUE(written.getErrorMessage().contains(file.getFullPathName() + " (" + reason +
                                                               "; what was there is now " + asidePath + ")"))
                    << what << ": " << written.getErrorMessage();
                EXPECT_TRUE(isAsMade(asidePath.toStdString(), kind))
                    << what << ": the entry is where it says";
                EXPECT_EQ(aside.size(), 1) << what;
                continue;
            }
            EXPECT_TRUE(written.getErrorMessage().contains(file.getFullPathName() + " (" + reason + ")"))
                << what << ": " << written.getErrorMessage();
            EXPECT_TRUE(isAsMade(path, kind)) << what << ", " << reason << ": the entry stays in its place";
            EXPECT_EQ(aside.size(), 0) << what << ", " << reason << ": nothing is left beside it";
        }
    if (!filterRefused.empty())
        GTEST_SKIP() << "the rows whose renames fail were left out: the system refused the filter ("
                     << filterRefused << ")";
}

// An entry set aside earlier may be a link whose target is gone since: the next entry the reader refuses is
// set aside under a name that no entry holds, and both stay.
TEST_F(FilePreferenceStoreTest, ARefusedEntryIsSetAsideUnderANameNoEntryHoldsNotEvenALinkToNothing)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    const auto dangling = file.getSiblingFile(file.getFileName() + ".unreadable");
    const auto taken = file.getSiblingFile(file.getFileName() + "(2).unreadable");
    const std::string text = "not xml at all";
    ASSERT_TRUE(folder.createDirectory().wasOk() && file.replaceWithText(text));
    ASSERT_EQ(::symlink("gone", dangling.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE(taken.replaceWithText("set aside before"));

    const auto written = store.write(appId, "Scaling", "125");

    EXPECT_TRUE(written.wasOk()) << written.getErrorMessage();
    EXPECT_EQ(store.read(appId, "Scaling"), "125");
    EXPECT_EQ(dangling.getNativeLinkedTarget(), "gone");
    EXPECT_EQ(readRaw(taken), "set aside before");
    EXPECT_EQ(readRaw(file.getSiblingFile(file.getFileName() + "(3).unreadable")), text);
    EXPECT_EQ(setAside(folder, file).size(), 3);
}

// JUCE names a home whose name is not UTF-8 with U+FFFD in place of the bytes that are not, another folder
// beside it: nothing is made there, a write says why naming the file, the store shows no file, and a read
// finds nothing there even where an earlier version made that folder. A UTF-8 home is the user's, whatever it
// holds.
TEST_F(FilePreferenceStoreTest, NothingIsMadeOrReadInAHomeWhoseNameIsNotUtf8)
{
    struct Case
    {
        const char* what;
        std::string name;
        bool isTheUsers;
    };
    const Case cases[]{
        {"a Latin-1 home", "caf\xE9", false},
        {"a home with an overlong form", "p\xC0\xAF", false},
        {"a UTF-8 home holding U+FFFD", "caf\xEF\xBF\xBD", true},
        {"a UTF-8 home", "Jos\xC3\xA9", true},
    };
    const juce::String earlier =
        "<?xml version=\"1.0\"?><plist><dict><key>Scaling</key><string>150</string></dict></plist>";

    for (const auto& c : cases)
    {
        const ScopedHomeNamed home(c.name);
        FilePreferenceStore store(FilePreferenceStore::getUserFolder());
        const auto file = FilePreferenceStore::getUserFolder().getChildFile(appId + ".plist");

        const auto written = store.write(appId, "Scaling", "125");

        EXPECT_EQ(home.namesBesideTheHome(), std::vector<std::string>{c.name}) << c.what;
        if (c.isTheUsers)
        {
            EXPECT_TRUE(written.wasOk()) << c.what << ": " << written.getErrorMessage();
            EXPECT_EQ(store.getFile(appId).getFullPathName(), file.getFullPathName()) << c.what;
            EXPECT_EQ(FilePreferenceStore(FilePreferenceStore::getUserFolder()).read(appId, "Scaling"), "125")
                << c.what;
            continue;
        }
        EXPECT_EQ(written.getErrorMessage(),
                  "The preferences file could not be written: " + file.getFullPathName() +
                      " (The home folder's name is not UTF-8)")
            << c.what;
        EXPECT_EQ(store.getFile(appId).getFullPathName(), "") << c.what;
        ASSERT_TRUE(file.getParentDirectory().createDirectory().wasOk() && file.replaceWithText(earlier));
        EXPECT_EQ(store.read(appId, "Scaling"), "") << c.what;
        EXPECT_TRUE(store.write(appId, "Scaling", "125").failed()) << c.what;
        EXPECT_EQ(file.loadFileAsString(), earlier) << c.what;
        EXPECT_FALSE(PreferenceFileLock::lockFileOf(file).exists()) << c.what;
    }
}

// Every save builds documents that read a preference: an unchanged file is not read again, while a value
// another store writes is still seen at once.
TEST_F(FilePreferenceStoreTest, ReadsOfAnUnchangedFileReadNoneOfItsBytes)
{
    FilePreferenceStore writer(folder);
    FilePreferenceStore reader(folder);
    ASSERT_TRUE(writer.write(appId, "Large", juce::String::repeatedString("x", 200000)).wasOk());
    ASSERT_TRUE(writer.write(appId, "Scaling", "125").wasOk());
    EXPECT_EQ(reader.read(appId, "Scaling"), "125");

    const auto before = bytesReadByProcess();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reader.read(appId, "Scaling"), "125");
    EXPECT_LT(bytesReadByProcess() - before, 65536);

    ASSERT_TRUE(writer.write(appId, "Scaling", "150").wasOk());
    EXPECT_EQ(reader.read(appId, "Scaling"), "150");
}

TEST_F(FilePreferenceStoreTest, AFailedWriteIsReported)
{
    ASSERT_TRUE(folder.replaceWithText("a file where the folder should be"));
    FilePreferenceStore store(folder);

    const auto result = store.write(appId, "Scaling", "125");

    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.getErrorMessage().contains("preferences"));
    EXPECT_EQ(store.read(appId, "Scaling"), "");
}

// Settings kept in a dotfiles folder: the link stays and the file it leads to (or will lead to) is written,
// keeping its other keys. A relative link is resolved as the system does: "inner/.." through a linked folder
// leaves the folder linked to.
TEST_F(FilePreferenceStoreTest, AWriteThroughASymbolicLinkKeepsTheLinkAndWritesTheFileItLeadsTo)
{
    FilePreferenceStore linked(dotfiles);
    FilePreferenceStore store(folder);
    const auto link = store.getFile(appId);
    const auto target = linked.getFile(appId);
    struct Case
    {
        const char* what;
        bool targetExists;
        juce::String linkText;
    };
    const Case cases[]{
        {"to a file", true, target.getFullPathName()},
        {"to no file yet", false, target.getFullPathName()},
        {"relative, through a linked folder", true, "inner/../" + target.getFileName()},
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE(dotfiles.deleteRecursively() &&
                    dotfiles.getChildFile("deeper").createDirectory().wasOk());
        ASSERT_TRUE(folder.deleteRecursively() && folder.createDirectory().wasOk());
        ASSERT_TRUE(dotfiles.getChildFile("deeper").createSymbolicLink(folder.getChildFile("inner"), false));
        if (c.targetExists)
        {
            ASSERT_TRUE(linked.write(appId, "FxpDirectory", "/mine").wasOk());
            ASSERT_TRUE(linked.write(appId, "Scaling", "100").wasOk());
        }
        ASSERT_EQ(::symlink(c.linkText.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0) << c.what;

        ASSERT_TRUE(store.write(appId, "Scaling", "125").wasOk()) << c.what;

        EXPECT_TRUE(link.isSymbolicLink()) << c.what;
        EXPECT_EQ(linked.read(appId, "Scaling"), "125") << c.what;
        EXPECT_EQ(linked.read(appId, "FxpDirectory"), c.targetExists ? "/mine" : "") << c.what;
        EXPECT_EQ(store.read(appId, "Scaling"), "125") << c.what;
    }
}

// What a link leads to is written only when it is a property list the write can name again: a linked file of
// another kind (text, an empty file, a refused property list) stays as it is and the link is set aside (or,
// to an empty file, replaced); a linked name a juce::String cannot carry (not UTF-8) is not written under a
// garbled one, the file at the link's place takes the linked keys. A lock that cannot be opened is named with
// what is wrong with it.
TEST_F(FilePreferenceStoreTest,
       ALinkIsWrittenThroughOnlyToAPreferencesFileItCanNameAndALockFailureNamesTheLock)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    const auto lock = PreferenceFileLock::lockFileOf(file);
    const std::string dotfilesPath = dotfiles.getFullPathName().toStdString();
    const std::string plist =
        "<?xml version=\"1.0\"?><plist><dict><key>FxpDirectory</key><string>/mine</string>"
        "</dict></plist>";
    const auto writeRaw = [](const std::string& path, const std::string& content)
    {
        std::ofstream out(path, std::ios::binary);
        out << content;
        return out.good();
    };
    const auto readRaw = [](const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto linkTo = [](const std::string& target, const juce::File& link)
    { return ::symlink(target.c_str(), link.getFullPathName().toRawUTF8()) == 0; };
    const auto dotfilesEntries = [&]
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dotfilesPath))
            names.push_back(entry.path().filename().string());
        return names;
    };
    struct Case
    {
        const char* what;
        std::string target; // in the dotfiles folder
        std::string content;
        bool lockIsLink;
        int linksSetAside;
    };
    const Case cases[]{
        {"a link to a text file that is no property list", ".bashrc", "export PATH=\"$HOME/bin:$PATH\"\n",
         false, 1},
        {"a link to an empty file", ".profile", "", false, 0},
        {"a link to a property list the readers refuse", "refused.plist", plist.substr(0, plist.size() - 8),
         false, 1},
        {"a link to a Latin-1 name holding a key", "tovrel-\xE9t\xE9.plist", plist, false, 0},
        {"a lock path that is a link", "elsewhere", "", true, 0},
    };

    for (const auto& c : cases)
    {
        TearDown();
        ASSERT_TRUE(folder.createDirectory().wasOk() && dotfiles.createDirectory().wasOk());
        const auto target = dotfilesPath + "/" + c.target;
        ASSERT_TRUE(writeRaw(target, c.content)) << c.what;
        ASSERT_TRUE(linkTo(target, c.lockIsLink ? lock : file)) << c.what;

        const auto written = store.write(appId, "Scaling", "125");

        EXPECT_EQ(readRaw(target), c.content) << c.what << ": the linked file stays as it was";
        EXPECT_EQ(dotfilesEntries(), std::vector<std::string>{c.target})
            << c.what << ": the linked folder gains no other file";
        if (c.lockIsLink)
        {
            EXPECT_TRUE(written.failed()) << c.what;
            EXPECT_TRUE(written.getErrorMessage().contains(lock.getFullPathName()))
                << written.getErrorMessage();
            EXPECT_TRUE(written.getErrorMessage().contains("it is a symbolic link"))
                << written.getErrorMessage();
            continue;
        }
        EXPECT_TRUE(written.wasOk()) << c.what << ": " << written.getErrorMessage();
        EXPECT_FALSE(file.isSymbolicLink()) << c.what;
        const auto aside = setAside(folder, file);
        EXPECT_EQ(aside.size(), c.linksSetAside) << c.what;
        for (const auto& entry : aside)
            EXPECT_TRUE(entry.isSymbolicLink()) << c.what;
        EXPECT_EQ(FilePreferenceStore(folder).read(appId, "Scaling"), "125") << c.what;
        EXPECT_EQ(FilePreferenceStore(folder).read(appId, "FxpDirectory"), c.content == plist ? "/mine" : "")
            << c.what;
    }

    TearDown();
    ASSERT_TRUE(lock.createDirectory().wasOk());
    const auto written = store.write(appId, "Scaling", "125");
    EXPECT_TRUE(written.getErrorMessage().contains(lock.getFullPathName() + " (" +
                                                   juce::String(std::strerror(EISDIR)) + ")"))
        << written.getErrorMessage();
}

// The lock lies in the user's own folder: no other user can take it, and it is still shared by the user's
// own processes.
TEST_F(FilePreferenceStoreTest, TheLockBesideTheFileIsTheUsersOwnAndKeepsOtherProcessesOut)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    const auto lock = PreferenceFileLock::lockFileOf(file);
    const juce::File sharedLock("/var/tmp/TovrelPreferences_" +
                                juce::String::toHexString(file.getFullPathName().hashCode64()));
    {
        const LockHoldingProcess stranger(sharedLock);
        EXPECT_TRUE(store.write(appId, "Scaling", "125").wasOk()) << "a lock anyone can take blocks nothing";
    }
    sharedLock.deleteFile();
    struct stat status
    {
    };
    ASSERT_EQ(::stat(lock.getFullPathName().toRawUTF8(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    {
        const LockHoldingProcess sibling(lock);
        const auto locked = store.write(appId, "Scaling", "150");
        EXPECT_TRUE(locked.failed());
        EXPECT_TRUE(locked.getErrorMessage().contains("locked")) << locked.getErrorMessage();
    }
    EXPECT_TRUE(store.write(appId, "Scaling", "150").wasOk());
    EXPECT_EQ(store.read(appId, "Scaling"), "150");
}

TEST_F(FilePreferenceStoreTest, ConcurrentWritersFromSeveralStoresLoseNothing)
{
    constexpr int writesPerThread = 40;
    std::vector<std::thread> threads;

    for (int t = 0; t < 3; ++t)
        threads.emplace_back(
            [this, t]
            {
                FilePreferenceStore store(folder);

                for (int i = 0; i < writesPerThread; ++i)
                    EXPECT_TRUE(
                        store.write(appId, "t" + juce::String(t) + "_" + juce::String(i), "v").wasOk());
            });

    for (auto& thread : threads)
        thread.join();

    FilePreferenceStore reader(folder);

    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < writesPerThread; ++i)
            EXPECT_EQ(reader.read(appId, "t" + juce::String(t) + "_" + juce::String(i)), "v");
}

// A write lands whole or leaves the file byte for byte and says why, naming the file: on a disk that fails
// partway, for a text or a size the reader would refuse, through links the system resolves or refuses. A
// written file keeps its mode.
TEST_F(FilePreferenceStoreTest, AWriteLandsWholeOrLeavesTheFileAsItWasAndSaysWhy)
{
    FilePreferenceStore store(folder);
    const auto file = store.getFile(appId);
    const auto dotfilesPath = dotfiles.getFullPathName().toStdString();
    const auto fileName = file.getFileName().toStdString();
    const std::map<juce::String, juce::String> keys{
        {"Old", "1"}, {"Scaling", "200"}, {"FxpDirectory", "/mine"}};
    // The plist element, its version and the dictionary take three of the reader's items.
    const auto mostPairs = static_cast<int>((StateDocumentLimits::maxTreeItems - 3) / 2);
    // A name that is not UTF-8 reaches the store with U+FFFD in place of each byte that is not, as every
    // juce::String made of bytes holds it: that is stored.
    const juce::String latin1Folder(juce::CharPointer_UTF8("/tmp/Presets \xA9 2009"));
    const auto kept = [](std::string_view bytes)
    { return juce::String::fromUTF8(bytes.data(), static_cast<int>(bytes.size())); };
    // A String made of UTF-32 keeps a surrogate as it is.
    const juce::juce_wchar surrogatePath[]{'/', 't', 'm', 'p', '/', 0xD800, 0};
    const juce::String surrogateFolder{juce::CharPointer_UTF32(surrogatePath)};
    struct Case
    {
        const char* what;
        const char* keysIn; // a folder in the dotfiles folder; null: the preferences file itself
        std::string linkText;
        mode_t folderMode;
        mode_t fileMode;
        bool filledToTheItemLimit;
        juce::String name;
        juce::String value;
        rlim_t fileSizeLimit; // 0: none
        bool asAnotherUser;
        const char* reason; // null when written
    };
    const Case cases[]{
        {"a write that fails partway", nullptr, "", 0755, 0644, false, "Scaling", "125", 64, false,
         std::strerror(EFBIG)},
        {"a Latin-1 value", nullptr, "", 0755, 0644, false, "FxpDirectory", latin1Folder, 0, false, nullptr},
        {"a value with an overlong form", nullptr, "", 0755, 0644, false, "FxpDirectory",
         kept("/tmp/p\xC0\xAF"), 0, false, nullptr},
        {"a value with a surrogate", nullptr, "", 0755, 0644, false, "FxpDirectory", surrogateFolder, 0,
         false, "not UTF-8"},
        {"a value with a control character", nullptr, "", 0755, 0644, false, "FxpDirectory", "/tmp/a\x01z", 0,
         false, "cannot carry"},
        {"a value with U+FFFF", nullptr, "", 0755, 0644, false, "FxpDirectory", kept("/tmp/\xEF\xBF\xBF"), 0,
         false, "cannot carry"},
        {"a value past the reader's bytes", nullptr, "", 0755, 0644, false, "LastUpdateCheckMessage",
         juce::String::repeatedString("&", 250000), 0, false, "bytes its reader takes"},
        {"a key past the reader's items", nullptr, "", 0755, 0644, true, "Sync", "1", 0, false,
         "its reader would refuse it"},
        {"a file only its owner may read", nullptr, "", 0755, 0600, false, "Scaling", "125", 0, false,
         nullptr},
        {"a linked file only its owner may read", "linked", dotfilesPath + "/linked/" + fileName, 0755, 0600,
         false, "Scaling", "125", 0, false, nullptr},
        {"a link behind a folder the user may not search", "locked", dotfilesPath + "/locked/" + fileName,
         0600, 0644, false, "Scaling", "125", 0, true, std::strerror(EACCES)},
        {"a link through a missing folder and \"..\"", "",
         "../" + dotfiles.getFileName().toStdString() + "/gone/../" + fileName, 0755, 0644, false, "Scaling",
         "125", 0, false, std::strerror(ENOENT)},
        {"a link through a file and \"..\"", "", dotfilesPath + "/linked.txt/../" + fileName, 0755, 0644,
         false, "Scaling", "125", 0, false, std::strerror(ENOTDIR)},
        {"a link into a folder the user may not write", "readonly", dotfilesPath + "/readonly/" + fileName,
         0555, 0644, false, "Scaling", "125", 0, true, std::strerror(EACCES)},
    };

    for (const auto& c : cases)
    {
        TearDown();
        ASSERT_TRUE(folder.createDirectory().wasOk() && dotfiles.createDirectory().wasOk());
        // Writable by the other user too, who takes the lock beside the preferences file.
        ASSERT_EQ(::chmod(folder.getFullPathName().toRawUTF8(), 0777), 0);
        ASSERT_TRUE(dotfiles.getChildFile("linked.txt").replaceWithText("a dotfile"));
        const auto keysFolder = c.keysIn == nullptr ? folder : dotfiles.getChildFile(c.keysIn);
        FilePreferenceStore keysStore(keysFolder);
        for (const auto& [name, value] : keys)
            ASSERT_TRUE(keysStore.write(appId, name, value).wasOk()) << c.what;
        const auto keysFile = keysStore.getFile(appId);
        if (c.filledToTheItemLimit)
        {
            std::string pairs;
            for (auto i = static_cast<int>(keys.size()); i < mostPairs; ++i)
                pairs += "\t<key>k" + std::to_string(i) + "</key>\n\t<string>v</string>\n";
            ASSERT_TRUE(keysFile.replaceWithText(
                keysFile.loadFileAsString().replace("</dict>", juce::String(pairs) + "</dict>")));
            ASSERT_EQ(FilePreferenceStore(keysFolder).read(appId, "k" + juce::String(mostPairs - 1)), "v");
        }
        const auto before = readRaw(keysFile);
        ASSERT_EQ(::chmod(keysFile.getFullPathName().toRawUTF8(), c.fileMode), 0) << c.what;
        ASSERT_EQ(::chmod(keysFolder.getFullPathName().toRawUTF8(), c.folderMode), 0) << c.what;
        if (!c.linkText.empty())
        {
            ASSERT_EQ(::symlink(c.linkText.c_str(), file.getFullPathName().toRawUTF8()), 0) << c.what;
        }

        auto written = juce::Result::ok();
        const auto write = [&]
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.fileSizeLimit != 0)
                limit.emplace(c.fileSizeLimit);
            written = store.write(appId, c.name, c.value);
        };
        if (c.asAnotherUser)
            asAnotherUser(write);
        else
            write();
        ASSERT_EQ(::chmod(keysFolder.getFullPathName().toRawUTF8(), 0755), 0) << c.what;

        EXPECT_EQ(file.isSymbolicLink(), !c.linkText.empty()) << c.what << ": a link stays a link";
        struct stat status
        {
        };
        ASSERT_EQ(::stat(keysFile.getFullPathName().toRawUTF8(), &status), 0) << c.what;
        EXPECT_EQ(status.st_mode & 0777, c.fileMode) << c.what;
        for (const auto& [name, value] : keys)
            EXPECT_EQ(FilePreferenceStore(keysFolder).read(appId, name),
                      name == c.name && !c.reason ? c.value : value)
                << c.what << ": " << name;
        if (c.reason == nullptr)
        {
            EXPECT_TRUE(written.wasOk()) << c.what << ": " << written.getErrorMessage();
            EXPECT_EQ(FilePreferenceStore(folder).read(appId, c.name), c.value) << c.what;
            continue;
        }
        // Names the file the system refused, or would have written.
        const auto named = c.linkText.empty()            ? file.getFullPathName()
                           : c.linkText.starts_with('/') ? juce::String(c.linkText)
                                                         : folder.getFullPathName() + "/" + c.linkText;
        EXPECT_TRUE(written.failed()) << c.what;
        EXPECT_TRUE(written.getErrorMessage().contains(named + " (") &&
                    written.getErrorMessage().contains(c.reason))
            << c.what << ": " << written.getErrorMessage();
        EXPECT_EQ(readRaw(keysFile), before) << c.what << ": the file stays byte for byte";
        EXPECT_EQ(setAside(folder, file).size(), 0) << c.what << ": no file is left beside the preferences";
        EXPECT_EQ(setAside(keysFolder, keysFile).size(), keysFolder == dotfiles ? 1 : 0)
            << c.what << ": no file is left beside the linked file";
    }
}
