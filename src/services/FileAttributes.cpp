/*
 * Reads a file's mode bits and owner and group names through stat and the reentrant account
 * lookups, turning unknown accounts into empty names.
 */
#include "services/FileAttributes.h"

#include "shell/Utf8Decoder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace
{
size_t bufferSizeFor(int sysconfName)
{
    const auto size = sysconf(sysconfName);
    // sysconf gives -1 when the system sets no limit, so 16384 bytes are used instead.
    return size > 0 ? static_cast<size_t>(size) : 16384;
}

juce::String ownerNameOf(uid_t uid)
{
    std::vector<char> buffer(bufferSizeFor(_SC_GETPW_R_SIZE_MAX));
    passwd entry{};
    passwd* found = nullptr;

    // A failing lookup and an id with no account both give an empty name.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};

    return Utf8Decoder::decode(found->pw_name);
}

juce::String groupNameOf(gid_t gid)
{
    std::vector<char> buffer(bufferSizeFor(_SC_GETGR_R_SIZE_MAX));
    group entry{};
    group* found = nullptr;

    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};

    return Utf8Decoder::decode(found->gr_name);
}
} // namespace

std::optional<FileAttributes> FileAttributes::query(const juce::File& file)
{
    struct stat info
    {
    };

    // stat follows links, so a link is reported as what it leads to; an empty path or a folder
    // gives nothing.
    if (file.getFullPathName().isEmpty() || ::stat(file.getFullPathName().toRawUTF8(), &info) != 0 ||
        S_ISDIR(info.st_mode))
        return std::nullopt;

    // Masking with 07777 drops the file type and keeps the permission, setuid, setgid and sticky
    // bits.
    return FileAttributes{static_cast<int>(info.st_mode & 07777), ownerNameOf(info.st_uid),
                          groupNameOf(info.st_gid)};
}
