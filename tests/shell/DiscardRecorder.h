#pragma once

#include <vector>

// A clearable fifo that keeps every value it drops, in the order dropped.
template <typename Fifo>
class DiscardRecorder : public Fifo
{
public:
    using Fifo::Fifo;

    std::vector<int> discarded;

protected:
    void discard(int& value) override { discarded.push_back(value); }
};
