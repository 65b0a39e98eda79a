#include "ui/services/AutoCleanComponentSet.h"

#include <gtest/gtest.h>

TEST(AutoCleanComponentSet, ForgetsAComponentBeingDeleted)
{
    AutoCleanComponentSet<juce::Component> set;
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

// A set of a component class hands its members out as that class, and forgets one whose own part is
// already destroyed when the component base announces the deletion.
TEST(AutoCleanComponentSet, OfAComponentClassHandsOutThatClass)
{
    AutoCleanComponentSet<juce::Label> set;
    auto deleted = std::make_unique<juce::Label>("deleted", "gone");
    juce::Label kept("kept", "here");
    set.add(deleted.get());
    set.add(&kept);
    deleted.reset();

    juce::StringArray texts;
    set.forEach([&texts](juce::Label& label) { texts.add(label.getText()); });
    EXPECT_EQ(texts, juce::StringArray{"here"});
}
