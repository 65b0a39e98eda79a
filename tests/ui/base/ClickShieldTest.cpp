/*
 * Checks that ClickShield makes a component take clicks itself instead of its children, and that
 * the shield lowers itself after the double-click timeout and restores the earlier flags.
 */
#include "ui/base/ClickShield.h"

#include "ui/support/PostedMessages.h"

#include <gtest/gtest.h>

TEST(ClickShield, TakesTheClicksOfTheChildrenUntilADoubleClicksTimeHasPassed)
{
    juce::Component area;
    area.setInterceptsMouseClicks(false, true);
    auto const flags = [&]
    {
        bool own = false;
        bool children = false;
        area.getInterceptsMouseClicks(own, children);
        return std::pair{own, children};
    };
    auto const started = juce::Time::getMillisecondCounter();
    ClickShield::raise(area);
    // A second raise must not record the shielded flags as the ones to restore: after lowering,
    // the first pair (false, true) comes back.
    ClickShield::raise(area);
    EXPECT_TRUE(ClickShield::isRaised(area));
    EXPECT_EQ(flags(), std::pair(true, false));

    // Runs posted messages until the shield is down, for at most 3000 ms.
    ASSERT_TRUE(pumpUntil([&] { return !ClickShield::isRaised(area); }, 3000));
    EXPECT_GE(juce::Time::getMillisecondCounter() - started,
              static_cast<juce::uint32>(juce::MouseEvent::getDoubleClickTimeout()));
    EXPECT_EQ(flags(), std::pair(false, true));

    // A component that goes first takes its shield with it.
    auto doomed = std::make_unique<juce::Component>();
    ClickShield::raise(*doomed);
    doomed.reset();
    // Runs the lowering that was still pending once its component is gone.
    runPostedMessages();
}
