#include "shell/MultiInputFifo.h"
#include "DiscardRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{
constexpr int producerCount = 4;
constexpr int valuesPerProducer = 20000;

// Several producers push while one consumer pops and now and then clears; the fifo is small, so it grows
// and trims all along. Every value must come out exactly once, popped or discarded, each producer's
// popped values in the order pushed.
TEST(MultiInputFifo, ConcurrentProducersLoseNothingAcrossGrowthTrimsAndClears)
{
    DiscardRecorder<MultiInputFifo<int>> fifo(8, 4, false);
    std::vector<std::thread> producers;
    for (int producer = 0; producer < producerCount; ++producer)
        producers.emplace_back(
            [&fifo, producer]
            {
                for (int i = 0; i < valuesPerProducer; ++i)
                    while (!fifo.push(producer * valuesPerProducer + i))
                        std::this_thread::yield();
            });

    std::vector<int> seen(producerCount * valuesPerProducer, 0);
    std::vector<int> lastPopped(producerCount, -1);
    int popped = 0;
    bool inOrder = true;
    const auto accounted = [&] { return popped + static_cast<int>(fifo.discarded.size()); };
    while (accounted() < producerCount * valuesPerProducer)
    {
        int value = 0;
        if (!fifo.pop(value))
        {
            std::this_thread::yield();
            continue;
        }
        ++seen[static_cast<size_t>(value)];
        const int producer = value / valuesPerProducer;
        inOrder = inOrder && value > lastPopped[static_cast<size_t>(producer)];
        lastPopped[static_cast<size_t>(producer)] = value;
        if (++popped % 1000 == 0)
            fifo.clear();
    }
    for (auto& producer : producers)
        producer.join();

    for (const int value : fifo.discarded)
        ++seen[static_cast<size_t>(value)];
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), producerCount * valuesPerProducer);
    EXPECT_TRUE(fifo.isEmpty());
}
} // namespace
