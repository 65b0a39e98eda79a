/*
 * Tests that a deleted component is taken out of every id list that held it. A list it emptied
 * disappears, while the others keep their remaining members.
 */
#include "ui/services/StateControls.h"

#include <gtest/gtest.h>

TEST(StateControls, ADeletedComponentLeavesEveryListAndOnlyTheListsItEmptied)
{
    StateControls controls(nullptr);
    juce::Component kept;
    auto deleted = std::make_unique<juce::Component>();
    controls.add(1, deleted.get());
    controls.add(2, deleted.get());
    controls.add(2, &kept);
    // The largest 64-bit id works as a key like any other.
    controls.add(0xFFFFFFFFFFFFFFFFull, &kept);

    deleted.reset();

    // The id 1 list held only the deleted component, so the list itself is gone and find returns
    // null.
    EXPECT_EQ(controls.find(1), nullptr);
    ASSERT_NE(controls.find(2), nullptr);
    EXPECT_EQ(*controls.find(2), std::vector<juce::Component*>{&kept});
    EXPECT_NE(controls.find(0xFFFFFFFFFFFFFFFFull), nullptr);
}
