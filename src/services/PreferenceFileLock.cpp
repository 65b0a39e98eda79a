#include "services/PreferenceFileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace preference_file_lock
{
namespace
{
bool tryLock(int descriptor, short type)
{
    struct flock request
    {
    };
    request.l_type = type;
    request.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_SETLK, &request) == 0;
}
} // namespace
} // namespace preference_file_lock

using namespace preference_file_lock;

PreferenceFileLock::PreferenceFileLock(juce::File const& preferencesFile, int timeoutMs)
    : descriptor(::open(lockFileOf(preferencesFile).getFullPathName().toRawUTF8(),
                        O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR))
{
    if (descriptor < 0)
        return;
    auto const end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!(held = tryLock(descriptor, F_WRLCK)) && std::chrono::steady_clock::now() < end)
        juce::Thread::sleep(10);
}

PreferenceFileLock::~PreferenceFileLock()
{
    if (held)
        tryLock(descriptor, F_UNLCK);
    if (descriptor >= 0)
        ::close(descriptor);
}

juce::File PreferenceFileLock::lockFileOf(juce::File const& preferencesFile)
{
    return preferencesFile.getSiblingFile(preferencesFile.getFileName() + ".lock");
}
