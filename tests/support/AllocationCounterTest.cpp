#include "support/AllocationCounter.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>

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

namespace
{
// Keeps the compiler from pairing away a new with its delete.
void* volatile sink = nullptr;

struct alignas(64) Wide
{
    char bytes[64];
};
} // namespace

TEST(AllocationCounter, CountsTheNothrowAndAlignedFormsOnceAndTheFreeOfEachBlock)
{
    AllocationCounter counter;

    auto* nothrow = new (std::nothrow) int[4];
    sink = nothrow;
    delete[] nothrow;
    auto* wide = new Wide;
    sink = wide;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(Wide), 0u);
    delete wide;
    auto* wideNothrow = new (std::nothrow) Wide[2];
    sink = wideNothrow;
    delete[] wideNothrow;

    EXPECT_EQ(counter.count(), 3);
    EXPECT_EQ(counter.releases(), 3);
}
