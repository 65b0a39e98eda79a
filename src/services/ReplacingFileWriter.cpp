#include "services/ReplacingFileWriter.h"

#include "services/LinkEnd.h"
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

// Gives the new file its mode and content, on the disk; 0 or the error that stopped it.
int fill(int descriptor, mode_t const* keptMode, std::string_view bytes)
{
    // The file was created through the process's mask, which may have taken bits the old file has.
    if (keptMode != nullptr && ::fchmod(descriptor, *keptMode) != 0)
        return errno;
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

// Replaces the file at the path; a link there is replaced itself, unless it leads to a folder.
juce::Result replace(std::string const& path, std::string_view bytes)
{
    auto const slash = path.rfind('/');
    if (slash == std::string::npos)
        return systemFailure(ENOENT);

    struct stat replaced
    {
    };
    auto const exists = ::stat(path.c_str(), &replaced) == 0;
    if (!exists && errno != ENOENT)
        return systemFailure(errno);
    // Fails before anything is written: the rename would refuse a folder only at the end.
    if (exists && S_ISDIR(replaced.st_mode))
        return systemFailure(EISDIR);
    auto const keptMode = static_cast<mode_t>(replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));

    auto const name = std::string_view(path).substr(slash + 1);
    auto const stem =
        path.substr(0, slash + 1) + "." + std::string(leadingCharacters(name, maxNameStartBytes)) + "-";
    std::string temporary;
    auto descriptor = -1;
    for (auto attempt = 0; descriptor < 0 && attempt < maxNameAttempts; ++attempt)
    {
        temporary = stem + randomSuffix();
        // Created with the old mode (less the mask) so that it is never readable by more users than the old
        // one.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            exists ? keptMode : 0666);
        if (descriptor < 0 && errno != EEXIST)
            return systemFailure(errno);
    }
    if (descriptor < 0)
        return systemFailure(EEXIST);

    auto error = fill(descriptor, exists ? &keptMode : nullptr, bytes);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error == 0)
        return juce::Result::ok();
    ::unlink(temporary.c_str());
    return systemFailure(error);
}
} // namespace
} // namespace replacing_file_writer

using namespace replacing_file_writer;

ReplacingFileWriter::Written ReplacingFileWriter::write(juce::File const& target, std::string_view bytes,
                                                        AtLink atLink)
{
    // The path's own bytes: a juce::String may carry a name that is not UTF-8.
    auto path = target.getFullPathName().toStdString();
    auto file = target;
    if (auto const end = atLink == AtLink::writeThrough ? LinkEnd::of(path) : std::nullopt)
    {
        path = end->path;
        file = juce::File(Utf8Decoder::decode(path));
        if (end->error != 0)
            return {systemFailure(end->error), file};
    }
    return {replace(path, bytes), file};
}
