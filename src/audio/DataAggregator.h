#pragma once

#include "audio/CircularFifoStream.h"

// Combines every `count` elements of a stream into one with `Accumulate` (a callable taking the sum so
// far and the next element) and writes it to a fifo stream. Writer thread only.
template <typename T, typename Accumulate>
class DataAggregator
{
public:
    DataAggregator(CircularFifoStream<T>& target, int elementsPerOutput)
        : output(target), count(elementsPerOutput)
    {
    }

    void add(const T& element)
    {
        sum = collected == 0 ? element : Accumulate{}(sum, element);
        if (++collected < count)
            return;
        output.write(sum);
        collected = 0;
    }

    // Drops a partly collected element.
    void reset() { collected = 0; }

    int getElementsPerOutput() const { return count; }

private:
    CircularFifoStream<T>& output;
    int count;
    int collected = 0;
    T sum{};
};
