#include "ui/controls/MouseStateHandler.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/MouseGestures.h"
#include "ui/controls/ReactiveControl.h"

#include <gtest/gtest.h>

namespace
{
class MouseStateHandlerTest : public ::testing::Test
{
protected:
    MouseStateHandlerTest() { control.setSize(40, 20); }

    MouseState state() const { return control.getMouseState(); }

    UiDomainInstance ui;
    MouseGestures mouse;
    ReactiveControl control{ui.services(), {}};
    juce::Point<float> const inside{5.0f, 5.0f};
    juce::Point<float> const outside{60.0f, 5.0f};
};
} // namespace

TEST_F(MouseStateHandlerTest, APressDraggedOutShowsNormalAndBackInDown)
{
    for (bool overWhileDragging : {false, true})
    {
        control.getMouseStateHandler()->overWhileDragging = overWhileDragging;
        mouse.enter(control);
        mouse.press(control);
        EXPECT_EQ(state(), MouseState::down);
        mouse.drag(control, outside);
        EXPECT_EQ(state(), overWhileDragging ? MouseState::down : MouseState::normal);
        mouse.drag(control, inside);
        EXPECT_EQ(state(), MouseState::down);
        mouse.release(control, outside);
        EXPECT_EQ(state(), MouseState::normal);
        mouse.enter(control);
        mouse.press(control);
        mouse.release(control, inside);
        EXPECT_EQ(state(), MouseState::over);
        mouse.exit(control);
        EXPECT_EQ(state(), MouseState::normal);
    }
}

TEST_F(MouseStateHandlerTest, NormalWhileDisabledHiddenOrBlockedByAModalComponent)
{
    auto& handler = *control.getMouseStateHandler();
    mouse.enter(control);
    control.setEnabled(false);
    EXPECT_EQ(control.getControlState(), ControlState::DISABLED);
    handler.updateState(); // the next event does the same
    EXPECT_EQ(state(), MouseState::normal);
    handler.trackWhileDisabled = true;
    handler.updateState();
    EXPECT_EQ(state(), MouseState::over);
    control.setEnabled(true);

    control.setVisible(false);
    handler.updateState();
    EXPECT_EQ(state(), MouseState::normal);
    control.setVisible(true);
    handler.updateState();
    EXPECT_EQ(state(), MouseState::over);

    juce::Component modal;
    modal.enterModalState(false);
    handler.updateState();
    EXPECT_EQ(state(), MouseState::normal);
    modal.exitModalState(0);
    handler.updateState();
    EXPECT_EQ(state(), MouseState::over);
}

TEST_F(MouseStateHandlerTest, RecheckTestsWhereThePointerIsNow)
{
    auto over = true;
    MouseStateHandler::setPointerTest([&](juce::Component&, juce::Point<float>, bool) { return over; });
    control.getMouseStateHandler()->recheckMouseOver();
    EXPECT_EQ(state(), MouseState::over);
    over = false;
    control.getMouseStateHandler()->recheckMouseOver();
    EXPECT_EQ(state(), MouseState::normal);
}

// Why headless tests put their own test in place; the desktop test sees the default answer true.
TEST(MouseStateHandler, TheDefaultPointerTestNeedsAWindow)
{
    juce::Component component;
    component.setBounds(0, 0, 40, 20);
    component.setVisible(true);
    EXPECT_FALSE(MouseStateHandler::defaultPointerTest(component, {5.0f, 5.0f}, true));
    EXPECT_FALSE(MouseStateHandler::defaultPointerTest(component, {5.0f, 5.0f}, false));
}
