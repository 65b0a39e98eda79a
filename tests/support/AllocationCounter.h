#pragma once

// Counts the heap allocations (every form of operator new, and malloc, calloc and realloc, also those of
// JUCE's containers) made by the constructing thread while it lives.
class AllocationCounter
{
public:
    AllocationCounter() noexcept;
    ~AllocationCounter();

    int count() const noexcept { return allocations; }

private:
    int allocations = 0;
    int* previous;

    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
};
