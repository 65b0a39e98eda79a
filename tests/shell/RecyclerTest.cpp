/*
 * Tests Recycler pools of Payload over a MultiOutputFifo: premade elements, new ones built when
 * the pool runs dry, how many are kept on return, recycling twice, constructor arguments, and
 * concurrent use. Payload::live counts the elements alive, so each test can see what the pool
 * built and destroyed.
 */
#include "shell/Recycler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace
{
class Payload : public Recyclable
{
public:
    explicit Payload(int initialTag = 0) : tag(initialTag) { ++live; }
    ~Payload() override { --live; }

    static inline std::atomic<int> live{0};
    int tag;
    std::atomic<bool> held{false};
};

using Pool = Recycler<Payload, MultiOutputFifo>;

TEST(Recycler, EmptyPoolMakesNewElementsAndKeepsAtMostSizePlusOneOnReturn)
{
    {
        Pool pool(512, 32);
        EXPECT_EQ(Payload::live, 512);

        std::set<Pool::RecyclableElement*> taken;
        // Two more takes than the 512 premade elements force the pool to build two.
        for (int i = 0; i < 514; ++i)
            taken.insert(pool.take());
        EXPECT_EQ(taken.size(), 514u);
        EXPECT_EQ(Payload::live, 514);

        // Of the 514 returned the pool keeps 513, one more than its 512, and destroys the last.
        for (auto* element : taken)
            element->recycle();
        EXPECT_EQ(Payload::live, 513);
    }
    EXPECT_EQ(Payload::live, 0);
}

TEST(Recycler, RecyclingTwiceReturnsTheElementOnce)
{
    Pool pool(1, 1);
    auto* element = pool.take();
    element->recycle();
    // The second recycle must not queue the element again: the next take gets it back and the one
    // after builds a new element.
    element->recycle();

    auto* first = pool.take();
    auto* second = pool.take();
    EXPECT_EQ(first, element);
    EXPECT_NE(second, element);
    first->recycle();
    second->recycle();
}

TEST(Recycler, EveryElementIsBuiltFromTheSameArguments)
{
    // The trailing 7 is passed to every Payload constructor, both for the premade element and for
    // the one built when the pool is empty.
    Pool pool(1, 1, 7);
    auto* premade = pool.take();
    auto* madeWhenEmpty = pool.take();

    EXPECT_EQ(premade->tag, 7);
    EXPECT_EQ(madeWhenEmpty->tag, 7);
    premade->recycle();
    madeWhenEmpty->recycle();
}

// Several threads take and return at once: no element is ever out twice, and nothing leaks.
TEST(Recycler, ConcurrentTakersNeverShareAnElement)
{
    {
        Pool pool(4, 2);
        std::atomic<bool> shared{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back(
                [&]
                {
                    for (int i = 0; i < 20000; ++i)
                    {
                        auto* element = pool.take();
                        // exchange returns true only if another thread already had this element
                        // marked as held.
                        if (element->held.exchange(true))
                            shared = true;
                        element->held = false;
                        element->recycle();
                    }
                });
        for (auto& thread : threads)
            thread.join();

        EXPECT_FALSE(shared);
        // The four premade elements plus at most one kept on top of them.
        EXPECT_LE(Payload::live, 5);
    }
    EXPECT_EQ(Payload::live, 0);
}
} // namespace
