#include "ui/controls/ReactiveControl.h"

#include "state/BoolState.h"
#include "ui/UiDomainInstance.h"
#include "ui/elements/TipClient.h"

#include <gtest/gtest.h>

namespace
{
// A state made for one control; records whether listeners were still registered when it went.
class ProbeState : public BoolState
{
public:
    ProbeState(bool& wasDestroyed, bool& hadListeners)
        : BoolState(false), destroyed(wasDestroyed), listenersLeft(hadListeners)
    {
    }

    ~ProbeState() override
    {
        destroyed = true;
        listenersLeft = !isEmpty();
    }

    bool& destroyed;
    bool& listenersLeft;
};

class ReactiveControlTest : public ::testing::Test
{
public:
    UiDomainInstance ui;
};
} // namespace

TEST_F(ReactiveControlTest, DeletesAnOwnedAdapterAfterItsListenerAndKeepsAnother)
{
    bool destroyed = false;
    bool listenersLeft = true;
    std::optional<ReactiveControl> control;
    control.emplace(ui.services(), ValueAdapterCarrier(new ProbeState(destroyed, listenersLeft), true));
    control.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(listenersLeft);

    bool keptDestroyed = false;
    ProbeState kept(keptDestroyed, listenersLeft);
    control.emplace(ui.services(), &kept);
    control.reset();
    EXPECT_FALSE(keptDestroyed);
    EXPECT_TRUE(kept.isEmpty());
}

TEST_F(ReactiveControlTest, CallsBackOnEveryChangeButNotWhenMade)
{
    auto& bandOn = ui.instance.uiDocument().bandOn;
    ReactiveControl control(ui.services(), &bandOn);
    juce::StringArray calls;
    control.onValueChange = [&](ValueAdapter& value, StateUpdateContext context)
    { calls.add(juce::String(value.getIndex()) + " " + juce::String(context.getReason())); };
    EXPECT_TRUE(calls.isEmpty());
    bandOn.setIndex(1, StateUpdateContext{StateUpdateContext::userTree});
    EXPECT_EQ(calls.joinIntoString(", "), "1 3");
}

TEST_F(ReactiveControlTest, AnOnFunctionReplacesTheOnRule)
{
    ReactiveControl control(ui.services(), {});
    EXPECT_FALSE(control.isOn());
    control.isOnFunction = [] { return true; };
    EXPECT_TRUE(control.isOn()); // hasOnState plays no part
}

TEST_F(ReactiveControlTest, AHitShapeRestrictsHitsOnlyWhenItHoldsSegments)
{
    ReactiveControl control(ui.services(), {});
    control.setSize(40, 40);
    control.hitShape = std::make_shared<juce::Path>();
    control.hitShape->startNewSubPath(5.0f, 5.0f);
    EXPECT_TRUE(control.hitTest(35, 35));
    control.hitShape->addEllipse(0.0f, 0.0f, 40.0f, 40.0f);
    EXPECT_TRUE(control.hitTest(20, 20));
    EXPECT_FALSE(control.hitTest(2, 2));
}

TEST_F(ReactiveControlTest, SetTipMakesOneClientEvenForAnEmptyText)
{
    ReactiveControl control(ui.services(), {});
    EXPECT_EQ(control.getTipClient(), nullptr);
    control.setTip("");
    auto* client = control.getTipClient();
    ASSERT_NE(client, nullptr);
    control.setTip("Band");
    EXPECT_EQ(control.getTipClient(), client);
    EXPECT_EQ(client->getTip(), "Band");
}
