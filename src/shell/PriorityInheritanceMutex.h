#pragma once

#include <pthread.h>

// Recursive POSIX mutex with the priority-inheritance protocol: a low-priority holder is raised while the
// audio thread waits for it, and the holder may lock it again. Meets BasicLockable and Lockable.
class PriorityInheritanceMutex
{
public:
    // Throws std::system_error when the platform refuses the attributes.
    PriorityInheritanceMutex();
    ~PriorityInheritanceMutex();

    PriorityInheritanceMutex(const PriorityInheritanceMutex&) = delete;
    PriorityInheritanceMutex& operator=(const PriorityInheritanceMutex&) = delete;

    void lock() noexcept;
    bool try_lock() noexcept;
    void unlock() noexcept;

private:
    pthread_mutex_t mutex;
};
