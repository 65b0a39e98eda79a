/*
 * Builds a recursive, priority-inheriting pthread mutex from a temporary attribute object and maps
 * the lock calls onto pthread functions. Setup failures throw; lock and unlock failures only trip
 * debug assertions.
 */
#include "shell/PriorityInheritanceMutex.h"

#include <juce_core/juce_core.h>

#include <system_error>

namespace
{
// pthread functions return an error number, so any nonzero result becomes a std::system_error that
// carries it.
void check(int result, const char* what)
{
    if (result != 0)
        throw std::system_error(result, std::generic_category(), what);
}

class RecursivePriorityInheritingAttributes
{
public:
    RecursivePriorityInheritingAttributes()
    {
        check(pthread_mutexattr_init(&attributes), "pthread_mutexattr_init");
        // Once init has succeeded, the attributes are destroyed on every path, so a later failure
        // destroys them before rethrowing.
        try
        {
            check(pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE),
                  "pthread_mutexattr_settype");
            check(pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT),
                  "pthread_mutexattr_setprotocol");
        }
        catch (...)
        {
            pthread_mutexattr_destroy(&attributes);
            throw;
        }
    }

    ~RecursivePriorityInheritingAttributes() { pthread_mutexattr_destroy(&attributes); }

    const pthread_mutexattr_t* get() const { return &attributes; }

private:
    pthread_mutexattr_t attributes;

    JUCE_DECLARE_NON_COPYABLE(RecursivePriorityInheritingAttributes)
};
} // namespace

PriorityInheritanceMutex::PriorityInheritanceMutex()
{
    // The attributes only need to live through pthread_mutex_init and are destroyed when the
    // constructor returns.
    const RecursivePriorityInheritingAttributes attributes;
    check(pthread_mutex_init(&mutex, attributes.get()), "pthread_mutex_init");
}

PriorityInheritanceMutex::~PriorityInheritanceMutex()
{
    pthread_mutex_destroy(&mutex);
}

void PriorityInheritanceMutex::lock() noexcept
{
    [[maybe_unused]] const auto result = pthread_mutex_lock(&mutex);
    jassert(result == 0);
}

bool PriorityInheritanceMutex::try_lock() noexcept
{
    // False for any error, not only when another thread holds the mutex.
    return pthread_mutex_trylock(&mutex) == 0;
}

void PriorityInheritanceMutex::unlock() noexcept
{
    [[maybe_unused]] const auto result = pthread_mutex_unlock(&mutex);
    jassert(result == 0);
}
