#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
thread_local int* activeCount = nullptr;
thread_local int* activeFreeCount = nullptr;

void countAllocation() noexcept
{
    if (activeCount != nullptr)
        ++*activeCount;
}

void countFree(void* memory) noexcept
{
    if (memory != nullptr && activeFreeCount != nullptr)
        ++*activeFreeCount;
}

void* allocate(std::size_t size)
{
    if (auto* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// aligned_alloc is not wrapped, so this form counts itself.
void* allocate(std::size_t size, std::align_val_t alignment)
{
    countAllocation();
    auto const align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    // aligned_alloc wants a size that is a multiple of the alignment.
    auto const rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (auto* memory = std::aligned_alloc(align, rounded))
        return memory;
    throw std::bad_alloc();
}

template <class... Alignment>
void* allocateOrNull(std::size_t size, Alignment... alignment) noexcept
{
    try
    {
        return allocate(size, alignment...);
    }
    catch (std::bad_alloc const&)
    {
        return nullptr;
    }
}
} // namespace

AllocationCounter::AllocationCounter() noexcept : previous(activeCount), previousFrees(activeFreeCount)
{
    activeCount = &allocations;
    activeFreeCount = &frees;
}

AllocationCounter::~AllocationCounter()
{
    activeCount = previous;
    activeFreeCount = previousFrees;
}

// The linker sends the test program's malloc, calloc, realloc and free calls here (tests/CMakeLists.txt
// wraps them), those of the JUCE modules included: JUCE's containers and buffers allocate through them, not
// through operator new.
extern "C"
{
    void* __real_malloc(std::size_t size);
    void* __real_calloc(std::size_t count, std::size_t size);
    void* __real_realloc(void* memory, std::size_t size);
    void __real_free(void* memory);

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

    void __wrap_free(void* memory)
    {
        countFree(memory);
        __real_free(memory);
    }
}

// The program's global allocation functions, every form of them, so the counter sees every allocation and
// every block is freed by the allocator that made it. The plain forms go through the wrapped malloc and free.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, std::nothrow_t const&) noexcept
{
    return allocateOrNull(size);
}

void* operator new[](std::size_t size, std::nothrow_t const&) noexcept
{
    return allocateOrNull(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocate(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocate(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, std::nothrow_t const&) noexcept
{
    return allocateOrNull(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, std::nothrow_t const&) noexcept
{
    return allocateOrNull(size, alignment);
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

void operator delete(void* memory, std::nothrow_t const&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::nothrow_t const&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, std::nothrow_t const&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, std::nothrow_t const&) noexcept
{
    std::free(memory);
}
