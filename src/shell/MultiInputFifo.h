#pragma once

#include "shell/ClearableFifo.h"
#include "shell/PriorityInheritanceMutex.h"

#include <mutex>

// Clearable fifo for several producers and one consumer: pushing and invalidating run under the mutex,
// so a value's generation stamp cannot interleave with an invalidation. Popping is not locked.
template <typename T>
class MultiInputFifo : public ClearableFifo<T>
{
public:
    using ClearableFifo<T>::ClearableFifo;

    bool push(const T& value) override
    {
        const std::lock_guard lock(mutex);
        return ClearableFifo<T>::push(value);
    }

    void invalidate() override
    {
        const std::lock_guard lock(mutex);
        ClearableFifo<T>::invalidate();
    }

private:
    PriorityInheritanceMutex mutex;
};
