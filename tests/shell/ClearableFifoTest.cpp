/*
 * Tests ClearableFifo wrapped in DiscardRecorder, which records each value handed to discard. They
 * show that clear drops each queued value exactly once, even after the fifo has grown, and that
 * values pushed afterwards survive. They also show that invalidate defers the dropping until the
 * fifo is next inspected.
 */
#include "shell/ClearableFifo.h"
#include "DiscardRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using RecordingFifo = DiscardRecorder<ClearableFifo<int>>;

TEST(ClearableFifo, ClearDropsEveryQueuedValueOnceAndKeepsLaterOnes)
{
    RecordingFifo fifo(2, 2, false);
    for (int i = 1; i <= 5; ++i) // past the initial carriers, so the fifo has grown
        ASSERT_TRUE(fifo.push(i));

    fifo.clear();

    int value = 0;
    EXPECT_FALSE(fifo.pop(value));
    // All five values reach discard once, in push order. The later push and pop of 6 add nothing
    // to the list.
    EXPECT_EQ(fifo.discarded, (std::vector<int>{1, 2, 3, 4, 5}));

    ASSERT_TRUE(fifo.push(6));
    ASSERT_TRUE(fifo.pop(value));
    EXPECT_EQ(value, 6);
    EXPECT_EQ(fifo.discarded.size(), 5u);
}

TEST(ClearableFifo, InvalidatedValuesAreDroppedLazilyByTheNextLook)
{
    RecordingFifo fifo(4, 2, false);
    fifo.push(1);
    fifo.push(2);
    // Marks only the values queued so far (1 and 2); 3, pushed afterwards, stays valid.
    fifo.invalidate();
    fifo.push(3);
    EXPECT_TRUE(fifo.discarded.empty());

    // This look is what discards 1 and 2; no discard happens before it.
    EXPECT_FALSE(fifo.isEmpty());
    EXPECT_EQ(fifo.discarded, (std::vector<int>{1, 2}));

    int value = 0;
    ASSERT_TRUE(fifo.pop(value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(fifo.isEmpty());
}
} // namespace
