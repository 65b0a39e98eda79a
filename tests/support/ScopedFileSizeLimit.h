#pragma once

#include <sys/resource.h>

#include <csignal>

// For its lifetime, the system lets this process make no file larger than a size: a write that crosses it
// writes what fits and the next one fails with "File too large" (EFBIG), as a full disk fails a write
// partway. The signal the system also sends, which would end the process, is ignored meanwhile.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        auto limited = saved;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

    ScopedFileSizeLimit(ScopedFileSizeLimit const&) = delete;
    ScopedFileSizeLimit& operator=(ScopedFileSizeLimit const&) = delete;

private:
    void (*previousHandler)(int);
    rlimit saved{};
};
