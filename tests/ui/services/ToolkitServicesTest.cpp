/*
 * Opens and closes a UiDomainInstance twice. Each time, the ui domain must hold the same sixteen
 * services in the same order and share its EventFactory object with the message domain. Closing
 * must empty the ui domain and leave the message domain's registrations untouched.
 */
#include "ui/services/ToolkitServices.h"
#include "shell/EventFactory.h"
#include "ui/UiDomainInstance.h"

#include <gtest/gtest.h>

namespace
{
TEST(ToolkitServices, TheUiDomainOpensAndClosesAlike)
{
    UiDomainInstance ui;
    auto& services = ui.services();
    // Baseline taken before any close; every close is compared against it.
    auto const messageNames = services.getRegisteredNames(ServiceDomain::message);
    juce::StringArray const expected{"PluginStateBase",
                                     "DirectEventFactory",
                                     "EventFactory",
                                     "AbstractEventDispatcher",
                                     "StateModelTreeTargetProvider",
                                     "Notifications",
                                     "BufferedImageHandler",
                                     "OpenGlHandler",
                                     "UiModifierState",
                                     "StateControls",
                                     "MainMenuBuilder",
                                     "HxLookAndFeel",
                                     "HxMouse",
                                     "UiCache",
                                     "TimerSlaves",
                                     "StylesCache"};
    // The first pass checks the domain as construction left it. The second reopens it after the
    // first close and expects the same result.
    for (int opening = 0; opening < 2; ++opening)
    {
        if (opening > 0)
            ui.open();
        EXPECT_EQ(services.getRegisteredNames(ServiceDomain::ui), expected);
        // The addresses are compared, so the ui lookup must return the very object registered in
        // the message domain.
        EXPECT_EQ(&services.getService<EventFactory>(ServiceDomain::ui),
                  &services.getService<EventFactory>(ServiceDomain::message));
        ui.close();
        EXPECT_TRUE(services.getRegisteredNames(ServiceDomain::ui).isEmpty());
        EXPECT_EQ(services.getRegisteredNames(ServiceDomain::message), messageNames);
        // PluginStateBase also appears in the ui list, yet closing the ui domain must not remove
        // it from the message domain.
        EXPECT_NE(services.findService<PluginStateBase>(ServiceDomain::message), nullptr);
    }
}
} // namespace
