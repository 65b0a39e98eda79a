/*
 * Builds a FileStamp from one stat call on a path, which follows symbolic links. A failed call
 * keeps errno and tells a missing entry (ENOENT) apart from one the system would not examine.
 * Times are turned into whole nanoseconds so that two stamps compare exactly.
 */
#include "services/FileStamp.h"

#include <sys/stat.h>

#include <cerrno>

namespace file_stamp
{
namespace
{
FileStamp::Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileStamp::Kind::regular;
    if (S_ISDIR(mode))
        return FileStamp::Kind::folder;
    return FileStamp::Kind::other;
}

juce::int64 nanosecondsOf(timespec const& time)
{
    // Seconds are scaled up and the nanoseconds added, so 2 s and 500 ns give 2000000500.
    return static_cast<juce::int64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}
} // namespace
} // namespace file_stamp

FileStamp FileStamp::of(juce::File const& file)
{
    struct stat status
    {
    };
    if (::stat(file.getFullPathName().toRawUTF8(), &status) != 0)
    {
        FileStamp failed;
        failed.error = errno;
        failed.kind = failed.error == ENOENT ? Kind::missing : Kind::unexaminable;
        return failed;
    }
    return {file_stamp::kindOf(status.st_mode),        static_cast<juce::uint64>(status.st_dev),
            static_cast<juce::uint64>(status.st_ino),  static_cast<juce::int64>(status.st_size),
            file_stamp::nanosecondsOf(status.st_mtim), file_stamp::nanosecondsOf(status.st_ctim)};
}
