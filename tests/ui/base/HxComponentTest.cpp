/*
 * Checks that HxComponent deletes the children it still holds when it is destroyed, the last added
 * first, and that addTo places a child, puts it on top of the others and shows it.
 */
#include "ui/base/HxComponent.h"
#include "shell/ServiceProvider.h"
#include "ui/base/TopLeft.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// Writes its name into the shared log when it is destroyed, so the log shows the order of
// deletion.
class LoggingChild : public juce::Component
{
public:
    LoggingChild(std::string childName, Log& destructionLog) : name(std::move(childName)), log(destructionLog)
    {
    }
    ~LoggingChild() override { log.push_back(name); }

private:
    std::string name;
    Log& log;
};

TEST(HxComponent, DeletesItsChildrenLastFirstButNotOnesRemovedEarlier)
{
    ServiceProvider services;
    Log log;
    auto removed = std::make_unique<LoggingChild>("removed", log);
    {
        HxComponent parent(services);
        for (auto const* name : {"first", "second", "third"})
            parent.addAndMakeVisible(new LoggingChild(name, log));
        parent.addAndMakeVisible(removed.get());
        // Removed before the parent dies, so the parent leaves it alone and the unique_ptr still
        // deletes it.
        parent.removeChildComponent(removed.get());
    }
    // The reverse of the adding order, with no entry for the removed child.
    EXPECT_EQ(log, (Log{"third", "second", "first"}));
    removed.reset();
    EXPECT_EQ(log.back(), "removed");
}

TEST(HxComponent, AddToPlacesThenAddsOnTop)
{
    ServiceProvider services;
    HxComponent parent(services);
    parent.addAndMakeVisible(new juce::Component());
    auto* child = new HxComponent(services);
    child->setBounds(0, 0, 30, 10);
    // Hidden beforehand, so the visibility checked below must come from addTo.
    child->setVisible(false);
    child->addTo(parent, TopLeft(4, 6));
    EXPECT_EQ(child->getBounds(), juce::Rectangle<int>(4, 6, 30, 10));
    // Index 1 puts it above the plain child that was added first.
    EXPECT_EQ(parent.getChildComponent(1), child);
    EXPECT_TRUE(child->isVisible());
}
} // namespace
