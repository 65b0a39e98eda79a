#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// A stream of elements from one writer thread to one reader thread, through a ring of fixed size.
// Writing never waits and never allocates: when the reader falls behind by the whole ring, new elements
// are dropped until it catches up.
template <typename T>
class CircularFifoStream
{
public:
    // The ring keeps one slot free to tell full from empty.
    explicit CircularFifoStream(int capacity)
        : fifo(capacity + 1), elements(static_cast<size_t>(capacity + 1))
    {
    }

    // Writer side; false when the element was dropped.
    bool write(const T& element)
    {
        const auto scope = fifo.write(1);
        if (scope.blockSize1 == 0)
            return false;
        elements[static_cast<size_t>(scope.startIndex1)] = element;
        return true;
    }

    // Reader side: takes up to `count` elements in their order; answers how many.
    int read(T* destination, int count)
    {
        int taken = 0;
        fifo.read(count).forEach([&](int index)
                                 { destination[taken++] = elements[static_cast<size_t>(index)]; });
        return taken;
    }

    int getCapacity() const { return fifo.getTotalSize() - 1; }
    int getNumReady() const { return fifo.getNumReady(); }

private:
    juce::AbstractFifo fifo;
    std::vector<T> elements;
};
