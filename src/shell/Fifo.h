#pragma once

// Interface of the first-in-first-out queues.
template <typename T>
class Fifo
{
public:
    virtual ~Fifo() = default;

    // False when the value was refused (a bounded fifo at its size); nothing is stored then.
    virtual bool push(const T& value) = 0;
    // False when there is no value to take.
    virtual bool pop(T& value) = 0;
    virtual bool isEmpty() = 0;
};
