/*
 * Replaces the program's global new and delete with wrappers around malloc and free. A
 * thread-local count is incremented while an AllocationCounter is alive: constructing one zeroes
 * the count and starts counting, destroying one stops it. Counters do not nest. An inner counter
 * resets the count, and its destruction stops counting for the outer one.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
// Both values are thread_local, so allocations on other threads are never counted.
thread_local bool counting = false;
thread_local long allocations = 0;

void* allocate(std::size_t size)
{
    if (counting)
        ++allocations;
    // A zero-size request asks malloc for 1 byte so that a non-null pointer comes back. If malloc
    // fails, bad_alloc is thrown, as operator new requires.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
} // namespace

// The whole test program allocates through these; they only count while a counter is alive.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

AllocationCounter::AllocationCounter()
{
    allocations = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter()
{
    counting = false;
}

long AllocationCounter::count() const
{
    return allocations;
}
