/*
 * Tests that the menu window handler tells its listeners when a window is added, shown, hidden or
 * deleted. It also checks that it stops counting a window once it is gone. Each callback is logged
 * as the window name plus its flags.
 */
#include "ui/menus/MenuWindowHandler.h"

#include <gtest/gtest.h>

namespace
{
struct RecordingListener : AbstractBroadcaster<MenuWindowListener>::Listener
{
    void menuWindowChanged(juce::Component& window, bool added, bool removed, bool visible) override
    {
        // Each flag adds its own word, so a single call that both removes and reports visibility
        // shows both in one log line.
        log.add(window.getName() + (added ? " added" : "") + (removed ? " removed" : "") +
                (visible ? " visible" : " hidden"));
    }
    juce::StringArray log;
};

TEST(MenuWindowHandlerTest, TellsOfWindowsComingChangingAndGoing)
{
    MenuWindowHandler handler;
    RecordingListener listener;
    handler.addListener(&listener);

    auto window = std::make_unique<juce::Component>("w");
    window->setVisible(true);
    handler.add(window.get());
    // A second add of the same window must not produce a second added event.
    handler.add(window.get());
    EXPECT_EQ(handler.getVisibleWindows(), juce::Array<juce::Component*>{window.get()});
    window->setVisible(false);
    EXPECT_TRUE(handler.getVisibleWindows().isEmpty());
    window->setVisible(true);
    // Deleting the window is what reports it removed. The handler needs no explicit call, and it
    // was visible at that moment.
    window.reset();

    EXPECT_EQ(listener.log,
              (juce::StringArray{"w added visible", "w hidden", "w visible", "w removed visible"}));
    EXPECT_EQ(handler.getNumWindows(), 0);
    EXPECT_TRUE(handler.getVisibleWindows().isEmpty());
}
} // namespace
