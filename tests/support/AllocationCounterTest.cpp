#include "support/AllocationCounter.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <memory>

// JUCE's containers allocate with malloc, calloc and realloc, not operator new; the counter must see them.
TEST(AllocationCounter, CountsOperatorNewAndTheAllocationsOfJuceContainers)
{
    std::unique_ptr<int> object;
    juce::Array<int> array;
    juce::HeapBlock<char> zeroed;
    int counted = 0;
    {
        const AllocationCounter counter;
        object = std::make_unique<int>(1);
        array.add(2);
        array.ensureStorageAllocated(1000);
        zeroed.calloc(16);
        counted = counter.count();
    }

    EXPECT_EQ(counted, 4);
    EXPECT_EQ(*object + array[0] + zeroed[15], 3);

    const AllocationCounter idle;
    array.set(0, 3);
    EXPECT_EQ(idle.count(), 0);
}
