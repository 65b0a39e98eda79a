/*
 * Tests that TipClient posts its tip as an event on the ui dispatcher when the pointer enters or
 * leaves. The events reach a subscriber only when the instance tick drains the queue. TipLog
 * subscribes to the tip event and records each text in quotes, so an empty tip shows as ''.
 */
#include "ui/elements/TipClient.h"

#include "shell/EventDispatcher.h"
#include "shell/EventResponder.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/MouseGestures.h"
#include "ui/controls/ReactiveControl.h"
#include "ui/elements/Control.h"

#include <gtest/gtest.h>

namespace
{
// A plain component with a tip.
class Panel : public juce::Component, public Control
{
public:
    explicit Panel(ServiceProvider const& services) : Control(services) {}
};

class TipLog : public EventResponder
{
public:
    explicit TipLog(AbstractEventDispatcher& events) : EventResponder(events)
    {
        subscribe(TipClient::tipEventId);
    }

    void handleEvent(Event const& event) override { tips.add("'" + event.stringValue() + "'"); }

    juce::StringArray tips;
};
} // namespace

TEST(TipClient, TheInnermostTipSpeaksAndTipsArriveInOrderAtTheNextDrain)
{
    UiDomainInstance ui;
    // Draining first keeps that text out of the log.
    ui.instance.tick(); // the instance's own status text
    TipLog log(ui.services().getService<AbstractEventDispatcher>(ServiceDomain::ui));
    Panel panel(ui.services());
    auto* button = new ReactiveControl(ui.services(), {});
    panel.addAndMakeVisible(button);
    panel.setTip("The panel");
    button->setTip("The button");
    auto& panelTips = *panel.getTipClient();
    auto& buttonTips = *button->getTipClient();

    // JUCE tells the button's client and, for a nested component, the panel's client too.
    auto const onButton = MouseGestures::event(*button, {});
    buttonTips.mouseEnter(onButton);
    panelTips.mouseEnter(onButton);
    buttonTips.mouseExit(onButton);
    panelTips.mouseExit(onButton);
    panelTips.mouseEnter(MouseGestures::event(panel, {}));
    EXPECT_TRUE(log.tips.isEmpty());

    ui.instance.tick();
    // Only the button's client spoke while the pointer was on the button, its exit posted the
    // empty tip, and entering the panel itself posted the panel's tip.
    EXPECT_EQ(log.tips.joinIntoString(" "), "'The button' '' 'The panel'");
    delete button;
}

TEST(TipClient, AnEmptyFirstTipMakesNoClientAndALaterOnePostsNothing)
{
    UiDomainInstance ui;
    ui.instance.tick(); // the instance's own status text
    TipLog log(ui.services().getService<AbstractEventDispatcher>(ServiceDomain::ui));
    Panel panel(ui.services());
    panel.setTip("");
    // An empty tip on a component without a client creates none.
    EXPECT_EQ(panel.getTipClient(), nullptr);
    panel.setTip("Tip");
    panel.setTip("");
    // Clearing a tip keeps the client, which then posts nothing on entry.
    ASSERT_NE(panel.getTipClient(), nullptr);
    panel.getTipClient()->mouseEnter(MouseGestures::event(panel, {}));
    ui.instance.tick();
    EXPECT_TRUE(log.tips.isEmpty());
}
