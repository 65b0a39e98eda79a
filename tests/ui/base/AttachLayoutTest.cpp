/*
 * Checks that AttachLayout hands out bounds the full height of the container, starting right of
 * its last child with an optional gap, and that it copes when children or the container go away.
 */
#include "ui/base/AttachLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(AttachLayout, EachElementFollowsTheContainersLastChild)
{
    juce::Component container;
    container.setSize(300, 43);
    AttachLayout row(container);
    EXPECT_EQ(row.nextBounds(50), Bounds(0, 0, 50, 43));
    row.useGap = true;
    // With no child the start is 0, so 13 is the horizontal part of the default gap.
    EXPECT_EQ(row.nextBounds(50), Bounds(13, 0, 50, 43));

    juce::Component first;
    row.nextBounds(50).place(first);
    container.addAndMakeVisible(first);
    row.gap = {3, 3};
    // first spans 13 to 63, and a gap of 3 puts the next element at 66.
    EXPECT_EQ(row.nextBounds(20), Bounds(66, 0, 20, 43));
    row.useGap = false;
    EXPECT_EQ(row.nextBounds(20), Bounds(63, 0, 20, 43));

    // Not showing: JUCE tells no listener of this removal.
    container.removeChildComponent(&first);
    EXPECT_EQ(row.nextBounds(20), Bounds(0, 0, 20, 43));
}

TEST(AttachLayout, OutlivesItsContainer)
{
    auto container = std::make_unique<juce::Component>();
    juce::Component child;
    child.setBounds(0, 0, 30, 5);
    container->addAndMakeVisible(child);
    AttachLayout row(*container);
    container.reset();
    // With the container gone, both the start and the height fall to 0.
    EXPECT_EQ(row.nextBounds(5), Bounds(0, 0, 5, 0));
}
} // namespace
