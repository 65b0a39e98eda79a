#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local int* activeCount = nullptr;

void* allocate(std::size_t size)
{
    if (activeCount != nullptr)
        ++*activeCount;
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

// The test program's global allocation functions, so the counter sees every allocation.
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
