/*
 * Tests ControlElement's per-state colour lookup, how an element placed in a CompositeControl
 * takes that control's value adapter and state, and how the state reacts to disabling, to deletion
 * inside a callback and to repeated values. The fixture owns a UiDomainInstance, whose services
 * every element and control is built with, and registers a ControlStyles sheet whose member
 * functions serve as styles. MouseGestures delivers enter and press events straight to the
 * control, with a pointer test that answers from local bounds.
 */
#include "ui/controls/ControlElement.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/CompositeControl.h"
#include "ui/controls/ControlStyles.h"
#include "ui/controls/MouseGestures.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

namespace
{
namespace Back = Attributes::BackgroundElement;

// Fields are built in declaration order: ui first, so sheet can be registered on it and element()
// can hand its services to each new element, then mouse, which installs the pointer test for the
// test's lifetime.
class ControlElementTest : public ::testing::Test
{
protected:
    // An element styled with the sheet method.
    std::unique_ptr<ControlElement> element(StyleWrapper const& style)
    {
        // The style is set after construction; an empty StyleWrapper, as in the unstyled cases
        // below, yields a default Colour for every state.
        auto made = std::make_unique<ControlElement>(ui.services());
        made->setStyle(style);
        return made;
    }

    UiDomainInstance ui;
    // registerSheet takes the unique_ptr and returns a reference to the sheet, so member functions
    // such as &ControlStyles::stateBack can be passed as styles.
    ControlStyles& sheet = ui.registerSheet(std::make_unique<ControlStyles>());
    MouseGestures mouse;
};
} // namespace

// The cases trace the fallback: DOWN takes OVER's colour, ON_OVER and ON_DOWN take ON's, and
// DISABLED and the out-of-range value 9 take NORMAL's.
TEST_F(ControlElementTest, PerStateLookupFallsBackAlongTheOneChain)
{
    using S = ControlState;
    struct Case
    {
        ControlState state;
        juce::Colour expected;
    };
    auto const styled = element(&ControlStyles::stateBack);
    auto const mistyped = element(&ControlStyles::mistypedBack);
    auto const unstyled = element(StyleWrapper());
    for (auto [state, expected] :
         {Case{S::NORMAL, ControlColours::normal}, Case{S::OVER, ControlColours::over},
          Case{S::DOWN, ControlColours::over}, Case{S::ON, ControlColours::on},
          Case{S::ON_OVER, ControlColours::on}, Case{S::ON_DOWN, ControlColours::on},
          Case{S::DISABLED, ControlColours::normal},
          Case{static_cast<ControlState>(9), ControlColours::normal}})
    {
        // The state is streamed as an int so a failure names the case.
        EXPECT_EQ(styled->getStateColour(state, Back::colours), expected) << static_cast<int>(state);
        EXPECT_EQ(unstyled->getStateColour(state, Back::colours), juce::Colour()) << static_cast<int>(state);
        // The checker answers true only for NORMAL, OVER, ON and 9, so for DOWN, ON_OVER, ON_DOWN
        // and DISABLED it does not follow the fallback.
        EXPECT_TRUE(
            styled->attributeChecker(Back::colours)(state) ==
            (state == S::NORMAL || state == S::OVER || state == S::ON || static_cast<int>(state) == 9));
    }
    // A float under OVER ends the walk there: no colour, and NORMAL is not tried.
    EXPECT_EQ(mistyped->getStateColour(S::DOWN, Back::colours), juce::Colour());
    // ON_DOWN still reaches ON's colour, so its walk does not pass through OVER.
    EXPECT_EQ(mistyped->getStateColour(S::ON_DOWN, Back::colours), ControlColours::on);
    // The float entry under OVER still counts as present for the checker.
    EXPECT_TRUE(mistyped->attributeChecker(Back::colours)(S::OVER));
}

// The element is added under ElementNames::BACK and only the control receives mouse events; the
// element's state must follow the control's.
TEST_F(ControlElementTest, AnElementInsideAControlShowsTheControlsValueAndState)
{
    auto const plain = element(StyleWrapper());
    // Without a parent control the state stays NORMAL.
    EXPECT_EQ(plain->getControlState(), ControlState::NORMAL);

    auto& bandOn = ui.instance.uiDocument().bandOn;
    CompositeControl control(ui.services(), &bandOn, nullptr);
    control.setSize(40, 20);
    auto* inner = new ControlElement(ui.services());
    control.addElement(ElementNames::BACK, inner);
    // Adding the element passes the control's value adapter, bandOn, down to it.
    EXPECT_EQ(inner->getValueAdapter(), &bandOn);
    bool takesClicks = true, childrenTakeClicks = true;
    inner->getInterceptsMouseClicks(takesClicks, childrenTakeClicks);
    // Both flags are false, so clicks on the element go to the control underneath.
    EXPECT_FALSE(takesClicks || childrenTakeClicks);

    // Only the control is entered, yet inner reports OVER, so the state is pushed down from the
    // parent.
    mouse.enter(control);
    EXPECT_EQ(inner->getControlState(), ControlState::OVER);
    EXPECT_EQ(inner->getMouseState(), MouseState::over);

    // Without hasOnState the value's index plays no part; with it the ON row is taken.
    bandOn.setIndex(1, {});
    // Index 1 alone leaves the control at OVER while hasOnState is false.
    EXPECT_EQ(control.getControlState(), ControlState::OVER);
    control.hasOnState = true;
    // After hasOnState is set, updateControlState recomputes and the child follows with ON_OVER.
    control.updateControlState();
    EXPECT_EQ(inner->getControlState(), ControlState::ON_OVER);
    EXPECT_FALSE(inner->isOn()); // its own hasOnState decides what it answers itself
    inner->hasOnState = true;
    EXPECT_TRUE(inner->isOn());

    // Pressing while the value is on gives ON_DOWN rather than DOWN.
    mouse.press(control);
    EXPECT_EQ(inner->getControlState(), ControlState::ON_DOWN);
}

// Disabling an ancestor has to reach the control without any mouse event, and re-enabling restores
// the hover seen before.
TEST_F(ControlElementTest, ADisabledAncestorDisablesAtOnceAndEnablingRecomputes)
{
    juce::Component parent;
    CompositeControl control(ui.services(), {}, nullptr);
    control.setSize(40, 20);
    // addChildComponent leaves the control hidden; the checks here need only enabled state.
    parent.addChildComponent(control);
    mouse.enter(control);
    ASSERT_EQ(control.getControlState(), ControlState::OVER);

    parent.setEnabled(false);
    // DISABLED is reported straight after the parent changes, with no event on the control.
    EXPECT_EQ(control.getControlState(), ControlState::DISABLED);
    parent.setEnabled(true);
    // OVER comes back from the earlier enter, with no new mouse event.
    EXPECT_EQ(control.getControlState(), ControlState::OVER);
    // Detaches the control before both locals are destroyed.
    parent.removeAllChildren();
}

// On enter the mouse-state callback runs first and deletes the control; the update must stop
// there.
TEST_F(ControlElementTest, ACallbackDeletingTheControlStopsTheStateUpdate)
{
    auto control = std::make_unique<CompositeControl>(ui.services(), ValueAdapterCarrier{}, nullptr);
    control->setSize(40, 20);
    int stateChanges = 0;
    control->onControlStateChange = [&](ControlState) { ++stateChanges; };
    // Resetting the unique_ptr inside the callback destroys the control while its own mouseEnter
    // is still running.
    control->onMouseStateChange = [&](MouseState) { control.reset(); };
    mouse.enter(*control);
    EXPECT_EQ(control, nullptr);
    // onControlStateChange never ran, so nothing touched the control after it was destroyed.
    EXPECT_EQ(stateChanges, 0);
}

TEST_F(ControlElementTest, AnUnchangedStateNeitherRepaintsNorNotifies)
{
    CompositeControl control(ui.services(), {}, nullptr);
    int calls = 0;
    control.onControlStateChange = [&](ControlState) { ++calls; };
    // The first call changes nothing, so only the second counts.
    control.setControlState(ControlState::NORMAL, ControlState::NORMAL);
    control.setControlState(ControlState::OVER, ControlState::NORMAL);
    EXPECT_EQ(calls, 1);
    // A control built with an empty carrier has neither a parameter index nor an adapter.
    EXPECT_EQ(control.getParameterIndex(), std::nullopt);
    EXPECT_EQ(control.getParameterValueAdapter(), nullptr);
}
