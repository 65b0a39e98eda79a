/*
 * Checks when ClickControl counts a click from mouse gestures built by MouseGestures. The rules
 * cover presses and releases inside and outside, clickOnPress, the other button, the three-key
 * gesture and disabled ancestors. Further tests check the modifier keys passed to onClick,
 * deletion of the control from within clicked(), and setOnClick. A last test paints a FlipControl
 * in each of its seven states and checks colours at chosen pixels, at scales 1 and 2. LoggingClick
 * writes two entries for each click it handles, so clicks() halves the log size.
 */
#include "ui/controls/ClickControl.h"

#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/base/Bounds.h"
#include "ui/base/ThreeKeyGesture.h"
#include "ui/controls/ControlStyles.h"
#include "ui/controls/FlipControl.h"
#include "ui/controls/MouseGestures.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Keys = juce::ModifierKeys;

// Logs clicks in clicked() and onClick.
class LoggingClick : public ClickControl
{
public:
    // Sized 40 by 20, so the centre and outside points used by the gestures lie clearly inside and
    // outside it.
    LoggingClick(ServiceProvider& services, juce::StringArray& clickLog)
        : ClickControl(services, {}), log(clickLog)
    {
        setSize(40, 20);
        // Logs the raw modifier flags, so a test can compare exactly what reached onClick.
        onClick = [this](Keys mods) { log.add("onClick " + juce::String(mods.getRawFlags())); };
    }

    // Logs first and then runs onClicked. Running it before the base class reaches onClick lets a
    // test delete the control at that point.
    void clicked(Keys) override
    {
        log.add("clicked");
        // Taken as a copy, because the action may destroy this object together with onClicked
        // while it runs.
        if (auto const action = onClicked)
            action();
    }

    juce::StringArray& log;
    std::function<void()> onClicked;
};

class ClickControlTest : public ::testing::Test
{
public:
    // The control sits under parent, so disabling parent disables the control as an ancestor
    // would.
    ClickControlTest() { parent.addChildComponent(control); }
    ~ClickControlTest() override { parent.removeAllChildren(); }

    // Each counted click logs both "clicked" and "onClick", so two entries make one click.
    int clicks() const { return log.size() / 2; }

    UiDomainInstance ui;
    MouseGestures mouse;
    juce::StringArray log;
    juce::Component parent;
    LoggingClick control{ui.services(), log};
};

using M = MouseGestures;
} // namespace

TEST_F(ClickControlTest, ClicksFollowTheRules)
{
    // The control's centre and a point outside it, as targets for drags and releases.
    auto const inside = [](juce::Component& c) { return M::centre(c); };
    auto const outside = [](juce::Component& c) { return M::outside(c); };
    auto const right = Keys(Keys::rightButtonModifier);
    // The full three-key gesture with the left button, which must produce no click.
    auto const threeKeys = Keys(Keys::leftButtonModifier | ThreeKeyGesture::flags);
    // Alt and shift alone, which must still click.
    auto const twoKeys = Keys(Keys::leftButtonModifier | Keys::altModifier | Keys::shiftModifier);
    struct Case
    {
        char const* name;
        std::function<void(ClickControlTest&)> gesture;
        bool clickOnPress;
        int expectedClicks;
    };
    // Leaving while pressed and coming back still clicks. A release outside loses the click,
    // unless clickOnPress already counted it at the press. Two quick clicks count as two. The
    // three keys and a disabled parent give no click in either mode.
    for (auto const& c :
         std::initializer_list<Case>{
             {"press and release inside", [&](auto& t) { M::click(t.control); }, false, 1},
             {"out and back in",
              [&](auto& t)
              {
                  M::enter(t.control);
                  M::press(t.control);
                  M::drag(t.control, outside(t.control));
                  M::drag(t.control, inside(t.control));
                  M::release(t.control, inside(t.control));
              },
              false, 1},
             {"release outside",
              [&](auto& t)
              {
                  M::enter(t.control);
                  M::press(t.control);
                  M::drag(t.control, outside(t.control));
                  M::release(t.control, outside(t.control));
              },
              false, 0},
             {"on press, released outside",
              [&](auto& t)
              {
                  M::enter(t.control);
                  M::press(t.control);
                  M::release(t.control, outside(t.control));
              },
              true, 1},
             {"on press, released inside", [&](auto& t) { M::click(t.control); }, true, 1},
             {"right button", [&](auto& t) { M::click(t.control, right); }, false, 1},
             {"double click",
              [&](auto& t)
              {
                  M::click(t.control);
                  M::click(t.control);
              },
              false, 2},
             {"three keys", [&](auto& t) { M::click(t.control, threeKeys); }, false, 0},
             {"three keys on press", [&](auto& t) { M::click(t.control, threeKeys); }, true, 0},
             {"two of them", [&](auto& t) { M::click(t.control, twoKeys); }, false, 1},
             {"disabled ancestor",
              [&](auto& t)
              {
                  t.parent.setEnabled(false);
                  M::click(t.control);
              },
              false, 0},
             {"disabled ancestor, on press",
              [&](auto& t)
              {
                  t.parent.setEnabled(false);
                  M::click(t.control);
              },
              true, 0},
         })
    {
        // Each case starts from scratch. The log is cleared, parent is enabled again after the
        // disabled cases, and exit drops any hover left by the previous gesture.
        log.clear();
        parent.setEnabled(true);
        M::exit(control);
        control.clickOnPress = c.clickOnPress;
        c.gesture(*this);
        EXPECT_EQ(clicks(), c.expectedClicks) << c.name;
    }
}

TEST_F(ClickControlTest, HandsOnTheEventsModifierKeys)
{
    // Right button plus shift must reach onClick unchanged.
    M::click(control, Keys(Keys::rightButtonModifier | Keys::shiftModifier));
    EXPECT_EQ(log.joinIntoString(", "),
              "clicked, onClick " + juce::String(Keys::rightButtonModifier | Keys::shiftModifier));
}

TEST_F(ClickControlTest, TheThreeKeysStillChangeTheMouseState)
{
    // The gesture produces no click, but the press still moves the control to DOWN.
    M::enter(control);
    M::press(control, Keys(Keys::leftButtonModifier | ThreeKeyGesture::flags));
    EXPECT_EQ(control.getControlState(), ControlState::DOWN);
}

TEST_F(ClickControlTest, OnClickIsSkippedWhenClickedDeletedTheControl)
{
    // A control of its own with no parent, so the test can destroy it.
    auto owned = std::make_unique<LoggingClick>(ui.services(), log);
    // The reset happens inside clicked(), so the expected log stops at "clicked" with no
    // "onClick".
    owned->onClicked = [&] { owned.reset(); };
    M::click(*owned);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log.joinIntoString(", "), "clicked");
}

TEST_F(ClickControlTest, SetOnClickIgnoresTheModifiersAndAnEmptyFunctionLeavesItEmpty)
{
    int calls = 0;
    // The void() form drops the modifiers: shift still gives exactly one call.
    control.setOnClick([&] { ++calls; });
    control.click(Keys(Keys::shiftModifier));
    EXPECT_EQ(calls, 1);

    // An empty function leaves onClick empty, not wrapped around nothing.
    control.setOnClick(std::function<void()>());
    EXPECT_FALSE(control.onClick);
    control.click({}); // no bad_function_call
}

TEST(ClickControlLook, PaintsItsBackgroundAndLabelInEachOfTheSevenStates)
{
    UiDomainInstance ui;
    // ControlStyles supplies the style entries named below.
    ui.registerSheet(std::make_unique<ControlStyles>());
    MouseGestures mouse;
    juce::Component parent;
    parent.setSize(100, 30);
    // The value the FlipControl shows: index 1 is on, 0 is off.
    auto& bandOn = ui.instance.uiDocument().bandOn;
    auto* control = new FlipControl(ui.services(), &bandOn);
    // Put in the FRONT slot and painted on its own below. Its style's OVER entry is not a colour.
    auto* mistyped = new BackgroundElement(ui.services(), &ControlStyles::mistypedBack);
    control->addElement(ElementNames::BACK, new BackgroundElement(ui.services(), &ControlStyles::stateBack));
    control->addElement(ElementNames::LABEL,
                        new LabelElement(ui.services(), "MIX", &ControlStyles::stateLabel));
    control->addElement(ElementNames::FRONT, mistyped);
    control->addTo(parent, Bounds(0, 0, 100, 30));
    // Set after addTo, so these are its bounds when it is painted on its own below.
    mistyped->setBounds(0, 0, 10, 10);

    namespace C = ControlColours;
    using S = ControlState;
    struct Case
    {
        ControlState state;
        std::function<void()> reach;
        juce::Colour back;
        juce::Colour label;
    };
    // Brings the control to a known state. It enables parent and sets the value, then releases and
    // exits to clear any press or hover. pointer 1 then hovers, and 2 also presses.
    auto const set = [&](bool on, int pointer)
    {
        parent.setEnabled(true);
        bandOn.setIndex(on ? 1 : 0, {});
        MouseGestures::release(*control, MouseGestures::outside(*control));
        MouseGestures::exit(*control);
        if (pointer > 0)
            MouseGestures::enter(*control);
        if (pointer > 1)
            MouseGestures::press(*control);
    };
    // DOWN paints like OVER, and all three on states paint like ON. DISABLED is reached from hover
    // by disabling parent, and it paints like NORMAL.
    for (auto const& c :
         std::initializer_list<Case>{
             {S::NORMAL, [&] { set(false, 0); }, C::normal, C::labelNormal},
             {S::OVER, [&] { set(false, 1); }, C::over, C::labelOver},
             {S::DOWN, [&] { set(false, 2); }, C::over, C::labelOver},
             {S::ON, [&] { set(true, 0); }, C::on, C::labelOn},
             {S::ON_OVER, [&] { set(true, 1); }, C::on, C::labelOn},
             {S::ON_DOWN, [&] { set(true, 2); }, C::on, C::labelOn},
             {S::DISABLED,
              [&]
              {
                  set(false, 1);
                  parent.setEnabled(false);
              },
              C::normal, C::labelNormal},
         })
    {
        c.reach();
        // ASSERT, because colours checked in the wrong state would not mean anything.
        ASSERT_EQ(control->getControlState(), c.state);
        for (float scale : {1.0f, 2.0f})
        {
            auto const image = PaintedImage::of(*control, scale);
            auto const name = juce::String(static_cast<int>(c.state)) + " at " + juce::String(scale);
            // The point (90, 25) lies outside the label box and the 10 by 10 front element, so
            // only the background shows there. It is scaled with the image.
            EXPECT_EQ(image.getPixelAt(juce::roundToInt(90 * scale), juce::roundToInt(25 * scale)), c.back)
                << name;
            // Passes if at least one pixel in the label box has exactly the label colour.
            EXPECT_TRUE(PaintedImage::contains(image, {30, 5, 40, 20}, c.label, scale)) << name;
            // Its OVER entry is a float: OVER and DOWN end the walk there and paint nothing.
            auto const paintsNothing = c.state == S::OVER || c.state == S::DOWN;
            // The pixel (2, 2) is in the element's own image, inside its 10 by 10 at both scales.
            EXPECT_EQ(PaintedImage::of(*mistyped, scale).getPixelAt(2, 2),
                      paintsNothing ? juce::Colour() : c.back)
                << name;
        }
    }
    // The control is taken off parent before it is deleted, while parent is still alive.
    parent.removeAllChildren();
    delete control;
}
