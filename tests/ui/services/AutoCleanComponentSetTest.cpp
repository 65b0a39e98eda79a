#include "ui/services/AutoCleanComponentSet.h"

#include <gtest/gtest.h>

TEST(AutoCleanComponentSet, ForgetsAComponentBeingDeleted)
{
    AutoCleanComponentSet set;
    auto deleted = std::make_unique<juce::Component>();
    juce::Component kept;
    set.add(deleted.get());
    set.add(&kept);
    set.add(&kept);
    EXPECT_EQ(set.size(), 2);

    deleted.reset();
    EXPECT_EQ(set.size(), 1);
    EXPECT_TRUE(set.contains(&kept));

    set.remove(&kept);
    EXPECT_EQ(set.size(), 0);
}
