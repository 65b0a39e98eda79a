#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local int* activeCount = nullptr;

void countAllocation() noexcept
{
    if (activeCount != nullptr)
        ++*activeCount;
}

void* allocate(std::size_t size)
{
    if (auto* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
} // namespace

AllocationCounter::AllocationCounter() noexcept : previous(activeCount)
{
    activeCount = &allocations;
}

AllocationCounter::~AllocationCounter()
{
    activeCount = previous;
}

// The linker sends the test program's malloc, calloc and realloc calls here (tests/CMakeLists.txt wraps
// them), those of the JUCE modules included: JUCE's containers and buffers allocate through them, not
// through operator new.
extern "C"
{
    void* __real_malloc(std::size_t size);
    void* __real_calloc(std::size_t count, std::size_t size);
    void* __real_realloc(void* memory, std::size_t size);

    void* __wrap_malloc(std::size_t size)
    {
        countAllocation();
        return __real_malloc(size);
    }

    void* __wrap_calloc(std::size_t count, std::size_t size)
    {
        countAllocation();
        return __real_calloc(count, size);
    }

    void* __wrap_realloc(void* memory, std::size_t size)
    {
        countAllocation();
        return __real_realloc(memory, size);
    }
}

// The program's global allocation functions go through the wrapped malloc, so the counter sees them too.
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
