#pragma once

// Counts the heap allocations (every form of operator new, and malloc, calloc and realloc, also those of
// JUCE's containers) and the frees made by the constructing thread while it lives.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter();

    int count() const noexcept { return allocations; }
    int releases() const noexcept { return frees; }

private:
    int allocations = 0;
    int frees = 0;
    int* previous;
    int* previousFrees;

    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
};
