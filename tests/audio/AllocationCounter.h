#pragma once

// Counts the heap allocations made by the current thread while a counter is alive.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();

    long count() const;
};
