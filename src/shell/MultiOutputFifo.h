#pragma once

#include "shell/ClearableFifo.h"
#include "shell/PriorityInheritanceMutex.h"

#include <mutex>

// Clearable fifo for several consumers and one producer: taking runs under the mutex, pushing does not.
// A consumer that needs several steps at once (peek, valueOf, advance, clear) holds getMutex() itself.
template <typename T>
class MultiOutputFifo : public ClearableFifo<T>
{
public:
    using ClearableFifo<T>::ClearableFifo;

    bool pop(T& value) override
    {
        const std::lock_guard lock(mutex);
        return ClearableFifo<T>::pop(value);
    }

    bool isEmpty() override
    {
        const std::lock_guard lock(mutex);
        return ClearableFifo<T>::isEmpty();
    }

    PriorityInheritanceMutex& getMutex() { return mutex; }

private:
    PriorityInheritanceMutex mutex;
};
