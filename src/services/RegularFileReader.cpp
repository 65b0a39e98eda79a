/*
 * Reads a file after two checks: stat on the path refuses folders and other non-regular entries
 * before opening, and fstat on the opened descriptor refuses them again. The read then loops over
 * a 64 KiB buffer until end of file or the limit. Failures carry the system's error text.
 */
#include "services/RegularFileReader.h"

#include "shell/Utf8Decoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace regular_file_reader
{
namespace
{
juce::Result inSystemWords(int error)
{
    return juce::Result::fail(Utf8Decoder::decode(std::strerror(error)));
}

RegularFileReader::Outcome failure(int error)
{
    return {inSystemWords(error), {}};
}

RegularFileReader::Outcome readOpened(int descriptor, std::size_t limit)
{
    // Checked again on what was opened: another entry may have taken the path's place since.
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0)
        return failure(errno);
    if (auto refused = RegularFileReader::refusalOf(status.st_mode); refused.failed())
        return {refused, {}};
    RegularFileReader::Outcome outcome;
    std::array<char, 65536> buffer;
    // Each read asks only for what is left below the limit: with a limit of 100000 the second read
    // asks for 34464 bytes, so the bytes never exceed the limit; a zero limit reads nothing.
    for (std::size_t filled = 0; filled < limit;)
    {
        auto const got = ::read(descriptor, buffer.data(), std::min(buffer.size(), limit - filled));
        // A read interrupted by a signal is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(errno);
        // Zero bytes is end of file, where a file shorter than the limit stops.
        if (got == 0)
            break;
        outcome.bytes.append(buffer.data(), static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
    }
    return outcome;
}
} // namespace
} // namespace regular_file_reader

using namespace regular_file_reader;

RegularFileReader::Outcome RegularFileReader::read(juce::File const& file, std::size_t limit)
{
    auto const path = file.getFullPathName();
    struct stat status
    {
    };
    // stat follows links, so a link to a regular file is read through.
    if (::stat(path.toRawUTF8(), &status) != 0)
        return failure(errno);
    if (auto refused = refusalOf(status.st_mode); refused.failed())
        return {refused, {}};
    // Not blocking, should a FIFO have taken the file's place since the check.
    auto const descriptor = ::open(path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return failure(errno);
    // The descriptor is closed whatever the outcome of the read.
    auto outcome = readOpened(descriptor, limit);
    ::close(descriptor);
    return outcome;
}

juce::Result RegularFileReader::refusalOf(mode_t mode)
{
    // A folder is checked first so that its failure gets the system's own text.
    if (S_ISDIR(mode))
        return inSystemWords(EISDIR);
    if (!S_ISREG(mode))
        return juce::Result::fail(notRegularFile);
    return juce::Result::ok();
}
