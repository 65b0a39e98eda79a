#include "services/PreferenceFileLock.h"

#include "shell/Utf8Decoder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace preference_file_lock
{
namespace
{
// An open file description lock: a record lock of the process would not keep apart two openings in one
// process.
bool request(int descriptor, short type)
{
    struct flock lock
    {
    };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// Names the lock file, which the user may have to remove, and what is wrong with it.
juce::Result failure(juce::String const& what, juce::File const& lockFile, int error)
{
    // Opened without following links, a link is refused as a loop of links.
    auto const reason = error == ELOOP && lockFile.isSymbolicLink()
                            ? juce::String("it is a symbolic link")
                            : Utf8Decoder::decode(std::strerror(error));
    return juce::Result::fail(what + lockFile.getFullPathName() + " (" + reason + ")");
}
} // namespace
} // namespace preference_file_lock

using namespace preference_file_lock;

PreferenceFileLock::PreferenceFileLock(juce::File const& preferencesFile, int timeoutMs)
{
    auto const lockFile = lockFileOf(preferencesFile);
    descriptor = ::open(lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                        S_IRUSR | S_IWUSR);
    if (descriptor < 0)
    {
        auto const error = errno;
        status = failure("The preferences lock file could not be opened: ", lockFile, error);
        return;
    }
    auto const end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!request(descriptor, F_WRLCK))
    {
        // Only a lock held elsewhere is worth the wait.
        if (auto const error = errno; error != EAGAIN && error != EACCES)
            status = failure("The preferences lock file could not be locked: ", lockFile, error);
        else if (std::chrono::steady_clock::now() >= end)
            status = juce::Result::fail("The preferences file is locked by another program: " +
                                        preferencesFile.getFullPathName());
        if (status.failed())
            return;
        juce::Thread::sleep(10);
    }
}

PreferenceFileLock::~PreferenceFileLock()
{
    if (descriptor < 0)
        return;
    if (status.wasOk())
        request(descriptor, F_UNLCK);
    ::close(descriptor);
}

juce::File PreferenceFileLock::lockFileOf(juce::File const& preferencesFile)
{
    return preferencesFile.getSiblingFile(preferencesFile.getFileName() + ".lock");
}
