#include "shell/DynamicFifo.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<int> drain(DynamicFifo<int>& fifo)
{
    std::vector<int> values;
    for (int value = 0; fifo.pop(value);)
        values.push_back(value);
    return values;
}

std::vector<int> range(int from, int to)
{
    std::vector<int> values;
    for (int i = from; i < to; ++i)
        values.push_back(i);
    return values;
}

TEST(DynamicFifo, FreshFifoHoldsSizePlusOneValuesBeforeItMustGrow)
{
    for (const bool bounded : {true, false})
    {
        SCOPED_TRACE(bounded ? "bounded" : "unbounded");
        DynamicFifo<int> fifo(512, 32, bounded);
        for (int i = 0; i < 513; ++i)
            ASSERT_TRUE(fifo.push(i));
        EXPECT_EQ(fifo.getCarrierCount(), 513);

        EXPECT_EQ(fifo.push(513), !bounded);
        EXPECT_EQ(fifo.getCarrierCount(), bounded ? 513 : 513 + 32);
        EXPECT_EQ(drain(fifo), range(0, bounded ? 513 : 514));
        EXPECT_TRUE(fifo.isEmpty());
    }
}

TEST(DynamicFifo, WithoutGrowStepAFullFifoRefuses)
{
    DynamicFifo<int> fifo(2, 0, false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(fifo.push(i));

    EXPECT_FALSE(fifo.push(3));
    EXPECT_EQ(drain(fifo), range(0, 3));
}

TEST(DynamicFifo, SpareCarriersAreTrimmedGraduallyWhileValuesStayInOrder)
{
    DynamicFifo<int> fifo(4, 2, false);
    for (int i = 0; i < 12; ++i) // grows four times past the 5 initial slots
        ASSERT_TRUE(fifo.push(i));
    ASSERT_EQ(fifo.getCarrierCount(), 13);

    std::vector<int> popped;
    int value = 0;
    for (int i = 0; i < 10; ++i)
    {
        ASSERT_TRUE(fifo.pop(value));
        popped.push_back(value);
    }

    // Each push frees at most growStep spare carriers, down to size + growStep.
    std::vector<int> counts;
    for (int i = 12; i < 16; ++i)
    {
        ASSERT_TRUE(fifo.push(i));
        counts.push_back(fifo.getCarrierCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{11, 9, 7, 6}));

    for (const int rest : drain(fifo))
        popped.push_back(rest);
    EXPECT_EQ(popped, range(0, 16));
}

TEST(DynamicFifo, TrimFreesTheSpareCarriersAfterTheNextFreeOneAndNeverTheReadCarrier)
{
    DynamicFifo<int> fifo(1, 4, false);
    for (int i = 0; i < 3; ++i) // the third push grows the fifo from 2 to 6 slots
        ASSERT_TRUE(fifo.push(i));
    ASSERT_EQ(fifo.getCarrierCount(), 6);

    // Three spare carriers follow the write position: the next one stays, the two after it go.
    ASSERT_TRUE(fifo.push(3));
    EXPECT_EQ(fifo.getCarrierCount(), 4);
    ASSERT_TRUE(fifo.push(4)); // full again: grows
    EXPECT_EQ(fifo.getCarrierCount(), 8);
    EXPECT_EQ(drain(fifo), range(0, 5));
}

} // namespace
