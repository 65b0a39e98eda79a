#include "services/ReplacingFileWriter.h"

#include "services/LinkEnd.h"
#include "services/RegularFileReader.h"
#include "shell/Utf8Decoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace replacing_file_writer
{
namespace
{
// Enough of the target's name to tell whose file a leftover is, short enough for any name to fit beside it.
constexpr std::size_t maxNameStartBytes = 32;
constexpr int maxNameAttempts = 100;

juce::Result systemFailure(int error)
{
    return juce::Result::fail(Utf8Decoder::decode(std::strerror(error)));
}

// The longest start of a name that is UTF-8 and at most that many bytes long, so never half a character: the
// name of the temporary file is UTF-8 whatever the target's name is.
std::string_view leadingCharacters(std::string_view name, std::size_t most)
{
    auto end = std::min(most, name.size());
    while (end > 0 && !Utf8Decoder::isWellFormed(name.substr(0, end)))
        --end;
    return name.substr(0, end);
}

std::string randomSuffix()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(generator()));
    return digits;
}

mode_t permissionBits(mode_t mode)
{
    return mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

// The bits of a file whose group is not the old file's: that group may do no more than everyone else.
mode_t withGroupNoWiderThanOthers(mode_t mode)
{
    return (mode & ~static_cast<mode_t>(S_IRWXG)) | (mode & S_IRWXG & ((mode & S_IRWXO) << 3));
}

// Gives the new file the old one's owner and group where the system allows, then its mode: a rename keeps
// the new file's own, which are the writer's and the writer's group (or a setgid folder's). Only a privileged
// process gives a file away or to a group it is not in, and some file systems keep no owners: the write goes
// on without them. 0 or the error that stopped it.
int keepOwnerAndMode(int descriptor, struct stat const& replaced)
{
    auto const groupKept = ::fchown(descriptor, replaced.st_uid, replaced.st_gid) == 0 ||
                           ::fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid) == 0;
    auto const mode = permissionBits(replaced.st_mode);
    // Also for a kept group: the file was created through the process's mask, which may have taken bits.
    return ::fchmod(descriptor, groupKept ? mode : withGroupNoWiderThanOthers(mode)) == 0 ? 0 : errno;
}

// Gives the new file the old one's owner and mode (when one is replaced) and its content, on the disk; 0 or
// the error that stopped it.
int fill(int descriptor, struct stat const* replaced, std::string_view bytes)
{
    if (replaced != nullptr)
        if (auto const error = keepOwnerAndMode(descriptor, *replaced); error != 0)
            return error;
    while (!bytes.empty())
    {
        auto const written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

// What is at the path (through links), or why the system cannot tell; ENOENT when nothing is there.
int examine(std::string const& path, struct stat& status)
{
    return ::stat(path.c_str(), &status) == 0 ? 0 : errno;
}

// The entry at the path itself, a link not followed.
int examineEntry(std::string const& path, struct stat& status)
{
    return ::lstat(path.c_str(), &status) == 0 ? 0 : errno;
}

// Moves an entry to a name where nothing is, never over an entry that took the name meanwhile. Where the file
// system refuses the flag that promises it, the entry takes the new name as a second link, which fails where
// a name is taken, then loses the old one (a link is not followed); where the file system makes no second
// link either, nothing moves. 0 or the error.
int moveToFreeName(std::string const& from, std::string const& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0)
        return errno;
    if (::unlink(from.c_str()) == 0)
        return 0;
    auto const error = errno;
    ::unlink(to.c_str());
    return error;
}

// Replaces the file at the path; a link there is replaced itself, unless it leads to no regular file. With a
// name to set the entry at the path aside under, that entry is moved there instead, whatever it is but a
// folder.
juce::Result replace(std::string const& path, std::string_view bytes, std::string const* aside = nullptr)
{
    auto const slash = path.rfind('/');
    if (slash == std::string::npos)
        return systemFailure(ENOENT);

    struct stat found
    {
    };
    auto const examined = aside != nullptr ? examineEntry(path, found) : examine(path, found);
    if (examined != 0 && examined != ENOENT)
        return systemFailure(examined);
    auto const exists = examined == 0;
    // Fails before anything is written: the rename would refuse a folder only at the end, and would put a
    // file in the place of a FIFO, a device or a socket that other programs, or the system, rely on. An entry
    // set aside is not replaced.
    if (exists && aside != nullptr && S_ISDIR(found.st_mode))
        return systemFailure(EISDIR);
    if (exists && aside == nullptr)
        if (auto refused = RegularFileReader::refusalOf(found.st_mode); refused.failed())
            return refused;
    auto const* const replaced = exists && aside == nullptr ? &found : nullptr;

    auto const name = std::string_view(path).substr(slash + 1);
    auto const stem =
        path.substr(0, slash + 1) + "." + std::string(leadingCharacters(name, maxNameStartBytes)) + "-";
    std::string temporary;
    auto descriptor = -1;
    for (auto attempt = 0; descriptor < 0 && attempt < maxNameAttempts; ++attempt)
    {
        temporary = stem + randomSuffix();
        // Created with the old mode (less the mask), its group no wider than everyone else until the old
        // group is kept, so that it is never readable by more users than the old one.
        descriptor = ::open(
            temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
            replaced != nullptr ? withGroupNoWiderThanOthers(permissionBits(replaced->st_mode)) : 0666);
        if (descriptor < 0 && errno != EEXIST)
            return systemFailure(errno);
    }
    if (descriptor < 0)
        return systemFailure(EEXIST);

    auto error = fill(descriptor, replaced, bytes);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    auto movedAside = false;
    if (error == 0 && exists && aside != nullptr)
    {
        error = moveToFreeName(path, *aside);
        movedAside = error == 0;
    }
    auto keptAside = false;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        error = errno;
        // Should another entry have taken the place meanwhile, the one set aside stays where it went.
        keptAside = movedAside && moveToFreeName(*aside, path) != 0;
    }
    if (error == 0)
        return juce::Result::ok();
    ::unlink(temporary.c_str());
    if (keptAside)
        return juce::Result::fail(systemFailure(error).getErrorMessage() + "; what was there is now " +
                                  Utf8Decoder::decode(*aside));
    return systemFailure(error);
}

// Where a write of the target lands: the path replaced and the file it names, the end of a link unless the
// link itself is replaced; the error when a link cannot be followed.
struct Landing
{
    std::string path;
    juce::File file;
    int error = 0;
};

Landing landingOf(juce::File const& target, ReplacingFileWriter::AtLink atLink)
{
    auto const path = target.getFullPathName().toStdString();
    if (auto const end =
            atLink == ReplacingFileWriter::AtLink::writeThrough ? LinkEnd::of(path) : std::nullopt)
        return {end->path, juce::File(Utf8Decoder::decode(end->path)), end->error};
    return {path, target, 0};
}
} // namespace
} // namespace replacing_file_writer

using namespace replacing_file_writer;

ReplacingFileWriter::Written ReplacingFileWriter::write(juce::File const& target, std::string_view bytes,
                                                        AtLink atLink)
{
    auto const [path, file, error] = landingOf(target, atLink);
    if (error != 0)
        return {systemFailure(error), file};
    return {replace(path, bytes), file};
}

ReplacingFileWriter::Written ReplacingFileWriter::writeSettingAside(juce::File const& target,
                                                                    std::string_view bytes,
                                                                    juce::File const& aside)
{
    auto const asidePath = aside.getFullPathName().toStdString();
    return {replace(target.getFullPathName().toStdString(), bytes, &asidePath), target};
}

bool ReplacingFileWriter::replacesAFile(juce::File const& target)
{
    auto const landing = landingOf(target, AtLink::writeThrough);
    struct stat status
    {
    };
    return landing.error == 0 && examine(landing.path, status) == 0 &&
           RegularFileReader::refusalOf(status.st_mode).wasOk();
}
