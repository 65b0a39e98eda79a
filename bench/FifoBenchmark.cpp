#include "shell/MultiInputFifo.h"
#include "shell/Recycler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
class Task : public Recyclable
{
public:
    int payload = 0;
};

// One thread pushes a batch and pops it again: the cost of the carrier ring without contention.
template <typename FifoType>
void pushThenPop(benchmark::State& state)
{
    const auto batch = static_cast<int>(state.range(0));
    FifoType fifo(512, 8, false);
    int value = 0;
    int* popped = nullptr;
    for (auto _ : state)
    {
        for (int i = 0; i < batch; ++i)
            fifo.push(&value);
        for (int i = 0; i < batch; ++i)
            fifo.pop(popped);
        benchmark::DoNotOptimize(popped);
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_DynamicFifoPushPop(benchmark::State& state)
{
    pushThenPop<DynamicFifo<int*>>(state);
}
BENCHMARK(BM_DynamicFifoPushPop)->Arg(1)->Arg(64)->Arg(512);

void BM_MultiInputFifoPushPop(benchmark::State& state)
{
    pushThenPop<MultiInputFifo<int*>>(state);
}
BENCHMARK(BM_MultiInputFifoPushPop)->Arg(1)->Arg(64)->Arg(512);

// Producers on other threads post while the measured thread drains, as the "ui" queue is used.
void BM_MultiInputFifoDrainUnderContention(benchmark::State& state)
{
    const auto producerCount = static_cast<int>(state.range(0));
    MultiInputFifo<int*> fifo(4096, 8, true); // bounded, so that producers cannot outrun memory
    int value = 0;
    std::atomic<bool> running{true};
    std::vector<std::thread> producers;
    for (int p = 0; p < producerCount; ++p)
        producers.emplace_back(
            [&]
            {
                while (running.load(std::memory_order_relaxed))
                    if (!fifo.push(&value))
                        std::this_thread::yield();
            });

    int* popped = nullptr;
    for (auto _ : state)
    {
        while (!fifo.pop(popped))
            std::this_thread::yield();
        benchmark::DoNotOptimize(popped);
    }
    running = false;
    for (auto& producer : producers)
        producer.join();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MultiInputFifoDrainUnderContention)->Arg(1)->Arg(3)->UseRealTime();

// Take an element and hand it back: the steady-state cost of posting a pooled task.
void BM_RecyclerTakeRecycle(benchmark::State& state)
{
    static Recycler<Task, MultiOutputFifo>* pool = nullptr;
    if (state.thread_index() == 0)
        pool = new Recycler<Task, MultiOutputFifo>(512, 32);
    for (auto _ : state)
    {
        auto* element = pool->take();
        element->payload = 1;
        element->recycle();
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
    {
        delete pool;
        pool = nullptr;
    }
}
BENCHMARK(BM_RecyclerTakeRecycle)->Threads(1)->Threads(4)->UseRealTime();
} // namespace
