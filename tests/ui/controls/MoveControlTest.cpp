#include "ui/controls/MoveControl.h"

#include "state/FloatState.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/MousePositioning.h"
#include "ui/elements/SvgElement.h"
#include "ui/style/UiConstants.h"
#include "ui/support/DragGestures.h"
#include "ui/support/PostedMessages.h"
#include "ui/support/ScriptedMousePointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace move_control_test
{
namespace
{
constexpr int mixParameter = 11;
constexpr float perPixel = 0.005f;

// What the host hears of the "Mix" parameter.
class MixHost : private juce::AudioProcessorListener
{
public:
    explicit MixHost(juce::AudioProcessor& processorToHear) : processor(processorToHear)
    {
        processor.addListener(this);
    }
    ~MixHost() override { processor.removeListener(this); }

    std::vector<std::string> told;

private:
    void audioProcessorParameterChanged(juce::AudioProcessor*, int index, float) override
    {
        if (index == mixParameter)
            told.push_back("value");
    }
    void audioProcessorChanged(juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin(juce::AudioProcessor*, int index) override
    {
        if (index == mixParameter)
            told.push_back("begin");
    }
    void audioProcessorParameterChangeGestureEnd(juce::AudioProcessor*, int index) override
    {
        if (index == mixParameter)
            told.push_back("end");
    }

    juce::AudioProcessor& processor;
};

class MoveControlTest : public ::testing::Test
{
protected:
    MoveControlTest()
    {
        ui.instance.prepare(48000.0);
        // As a load sets it: no editor change holds back the host's values afterwards.
        ui.instance.uiDocument().mix.getModifier().setValue(0.5f,
                                                            StateUpdateContext(StateUpdateContext::forced));
        control = std::make_unique<MoveControl>(ui.services(), ValueAdapterCarrier(&mix()));
        control->setBounds(100, 100, 40, 60);
        gestures = std::make_unique<DragGestures>(
            *control, std::vector<juce::MouseListener*>{control.get(), &control->getMouseListener()},
            pointer);
        MouseStateHandler::setPointerTest([this](juce::Component&, juce::Point<float>, bool)
                                          { return pointerOver; });
    }

    ~MoveControlTest() override { MouseStateHandler::setPointerTest({}); }

    ValueAdapter& mix() const { return ui.instance.uiDocument().mix; }

    void drag(juce::Point<float> press, int pixelsUp)
    {
        gestures->press(press);
        gestures->dragBy(0, -1);
        gestures->dragBy(0, -pixelsUp);
    }

    UiDomainInstance ui;
    ScriptedMousePointer pointer;
    bool pointerOver = true;
    std::unique_ptr<MoveControl> control;
    std::unique_ptr<DragGestures> gestures;
};
} // namespace

TEST_F(MoveControlTest, TakesTheStatesValueAndDefaultAtOnce)
{
    EXPECT_FLOAT_EQ(control->getValue(), 0.5f);
    gestures->doubleClick({20.0f, 30.0f});
    EXPECT_FLOAT_EQ(mix().getNormalisedValue(), mix().getDefaultNormalisedValue());
    EXPECT_TRUE(control->getMouseStateHandler()->overWhileDragging);
}

// The carrier's adapter is the one the drag binds to, taken as given while the control is built: a state
// made for the control alone and handed over with ownership.
TEST_F(MoveControlTest, BindsTheAdapterItsCarrierHandsOver)
{
    auto* owned = new FloatState(0.25f);
    owned->getModifier().setValue(0.75f, StateUpdateContext{});
    MoveControl bound(ui.services(), ValueAdapterCarrier(owned, true));
    EXPECT_EQ(bound.getValueAdapter(), owned);
    EXPECT_FLOAT_EQ(bound.getValue(), 0.75f);
    bound.applyValue(0.5f);
    EXPECT_FLOAT_EQ(owned->getValue(), 0.5f);
}

TEST_F(MoveControlTest, ADragWritesTheStateInOneHostGesture)
{
    MixHost host(*ui.instance.processor);
    drag({20.0f, 30.0f}, 20);
    EXPECT_EQ(control->getControlState(), ControlState::DOWN);
    gestures->release();

    EXPECT_NEAR(mix().getNormalisedValue(), 0.5f + 20 * perPixel, 1e-6f);
    ASSERT_GE(host.told.size(), 3u);
    EXPECT_EQ(host.told.front(), "begin");
    EXPECT_EQ(host.told.back(), "end");
    EXPECT_EQ(std::count(host.told.begin(), host.told.end(), "begin"), 1);

    ui.instance.block();
    EXPECT_NEAR(ui.instance.audioDocument().mix.getNormalisedValue(), 0.5f + 20 * perPixel, 1e-6f);
}

// The host closes the editor while the button is still held: the host's gesture must not stay open, nor
// the pointer hidden.
TEST_F(MoveControlTest, AControlDeletedDuringADragEndsTheHostGestureAndShowsThePointer)
{
    MixHost host(*ui.instance.processor);
    drag({20.0f, 30.0f}, 20);
    ASSERT_FALSE(host.told.empty());
    ASSERT_EQ(host.told.back(), "value");
    ASSERT_TRUE(pointer.cursorHidden);

    gestures.reset();
    control.reset();

    EXPECT_EQ(host.told.back(), "end");
    EXPECT_EQ(std::count(host.told.begin(), host.told.end(), "end"), 1);
    EXPECT_FALSE(pointer.cursorHidden);
}

TEST_F(MoveControlTest, AChangeMadeElsewhereMovesTheControlWithoutAGesture)
{
    MixHost host(*ui.instance.processor);
    ui.instance.parameter(mixParameter).setValue(0.7f);
    for (int turn = 0; turn < 4 && mix().getNormalisedValue() != 0.7f; ++turn)
    {
        ui.instance.block();
        ui.instance.tick();
    }

    EXPECT_FLOAT_EQ(mix().getNormalisedValue(), 0.7f);
    EXPECT_FLOAT_EQ(control->getValue(), 0.7f);
    EXPECT_EQ(std::count(host.told.begin(), host.told.end(), "begin"), 0);
}

TEST_F(MoveControlTest, GestureNotificationsAreNotFollowed)
{
    auto& modifier = ui.instance.uiDocument().mix.getModifier();
    const struct
    {
        std::uint8_t subKind;
        bool followed;
    } cases[]{{0, true}, {1, false}, {2, false}, {3, false}, {4, true}, {5, true}};
    float value = 0.1f;
    for (const auto& test : cases)
    {
        value += 0.1f;
        StateUpdateContext context(StateUpdateContext::local);
        context.setSubKind(test.subKind);
        const auto before = control->getValue();
        modifier.setValue(value, context);
        EXPECT_FLOAT_EQ(control->getValue(), test.followed ? value : before) << int(test.subKind);
    }
}

TEST_F(MoveControlTest, InvertedDragsTheStateTheOtherWay)
{
    control->inverted = true;
    control->setValue(0.5f);
    control->setDefaultValue(0.2f);

    drag({20.0f, 30.0f}, 20);
    gestures->release();
    EXPECT_NEAR(mix().getNormalisedValue(), 0.5f - 20 * perPixel, 1e-6f);

    gestures->doubleClick({20.0f, 30.0f});
    EXPECT_FLOAT_EQ(mix().getNormalisedValue(), 0.2f);
}

// A value set elsewhere (a load, the host) is followed, never written back: 1 - (1 - v) is not always v.
TEST_F(MoveControlTest, AnInvertedControlFollowsAChangeMadeElsewhereWithoutWritingItBack)
{
    MixHost host(*ui.instance.processor);
    control->inverted = true;
    for (const float value : {0.1f, 0.3f, 0.7f, 0.01f})
    {
        ui.instance.uiDocument().mix.getModifier().setValue(value,
                                                            StateUpdateContext(StateUpdateContext::forced));
        EXPECT_EQ(mix().getNormalisedValue(), value);
        EXPECT_NEAR(control->getValue(), value, 1e-6f);
    }
    EXPECT_EQ(std::count(host.told.begin(), host.told.end(), "begin"), 0);
}

TEST_F(MoveControlTest, MoveCallbacksGetElementPositionsAndTheInternalValue)
{
    control->inverted = true;
    std::vector<std::pair<juce::Point<int>, float>> starts, ends;
    control->onMoveStart = [&](juce::Point<int> p, float v) { starts.emplace_back(p, v); };
    control->onMoveEnd = [&](juce::Point<int> p, float v) { ends.emplace_back(p, v); };

    drag({12.0f, 34.0f}, 10);
    gestures->release();

    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(starts[0].first, juce::Point<int>(12, 34));
    EXPECT_FLOAT_EQ(starts[0].second, 0.5f);
    EXPECT_EQ(ends[0].first, juce::Point<int>(12, 34)); // the pointer is back at the press
    EXPECT_NEAR(ends[0].second, 0.5f + 10 * perPixel, 1e-6f);
}

TEST_F(MoveControlTest, MouseOverFollowsThePointerOneLoopTurnAfterTheRelease)
{
    drag({20.0f, 30.0f}, 10);
    pointerOver = false; // the hidden pointer left the control during the drag
    gestures->release();
    EXPECT_EQ(control->getControlState(), ControlState::NORMAL);

    pointerOver = true; // put back over it
    runPostedMessages();
    EXPECT_EQ(control->getControlState(), ControlState::OVER);
}

TEST_F(MoveControlTest, CorrectionPostedBeforeTheControlWentDoesNothing)
{
    drag({20.0f, 30.0f}, 10);
    gestures->release();
    gestures.reset();
    control.reset();

    runPostedMessages();
    SUCCEED();
}

TEST_F(MoveControlTest, ViaHandleReturnsThePointerOntoTheMovedHandle)
{
    auto* handle = new ControlElement(ui.services());
    control->addElement(ElementId(ElementNames::FRONT), handle);
    control->onValueChange = [handle](ValueAdapter& value, StateUpdateContext)
    { handle->setBounds(10, juce::roundToInt((1.0f - value.getNormalisedValue()) * 50.0f), 20, 10); };
    control->onValueChange(mix(), {});
    ASSERT_EQ(handle->getBounds(), juce::Rectangle<int>(10, 25, 20, 10));
    std::vector<juce::Point<int>> started;
    MousePositioning::viaHandle(control.get(), ElementNames::FRONT, juce::BorderSize<int>(2),
                                [&](juce::Point<int> p, float) { started.push_back(p); });

    const struct
    {
        const char* description;
        juce::Point<float> press;
        juce::Point<float> returned; // element coordinates
    } cases[]{
        {"inside the shrunk handle", {15.0f, 30.0f}, {15.0f, 25.0f}},
        {"on the handle's border zone", {11.0f, 30.0f}, {11.0f, 30.0f}},
        {"outside the handle", {15.0f, 50.0f}, {15.0f, 50.0f}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.description);
        mix().setNormalisedValue(0.5f, StateUpdateContext());
        drag(test.press, 20); // the handle moves 5 pixels up
        gestures->release();

        EXPECT_EQ(handle->getY(), 20);
        EXPECT_EQ(pointer.position, gestures->toScreen(test.returned));
    }
    EXPECT_EQ(started.size(), 3u);
}

TEST_F(MoveControlTest, ViaHandleWithoutTheHandleLeavesTheControlWorking)
{
    MousePositioning::viaHandle(control.get(), ElementNames::FRONT, juce::BorderSize<int>(2), {});

    drag({15.0f, 30.0f}, 20);
    gestures->release();

    EXPECT_NEAR(mix().getNormalisedValue(), 0.5f + 20 * perPixel, 1e-6f);
    EXPECT_EQ(pointer.position, gestures->toScreen({15.0f, 30.0f}));
}

namespace
{
// The desktop's own pointer, whose buttons the test holds: events sent through a peer press no real
// button, and JUCE asks the display server for the real-time buttons.
class HeldButtonPointer : public MousePointer
{
public:
    juce::ModifierKeys getModifiersRealtime() const override { return held; }

    juce::ModifierKeys held;

private:
    ScopedUse use{*this};
};
} // namespace

TEST(MoveControlOnTheDesktop, ADragThroughThePeerWarpsThePointerOntoTheMovedHandle)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        GTEST_SKIP() << "needs a display";

    UiDomainInstance ui;
    ValueAdapter& mix = ui.instance.uiDocument().mix;
    mix.setNormalisedValue(0.5f, StateUpdateContext());
    HeldButtonPointer pointer;

    HxComponent window(ui.services());
    window.setBounds(100, 100, 200, 200);
    auto* control = new MoveControl(ui.services(), ValueAdapterCarrier(&mix));
    control->setBounds(50, 40, 60, 120);
    window.addAndMakeVisible(control);
    auto* handle = new ControlElement(ui.services());
    control->addElement(ElementId(ElementNames::FRONT), handle);
    control->onValueChange = [handle](ValueAdapter& value, StateUpdateContext)
    { handle->setBounds(10, juce::roundToInt((1.0f - value.getNormalisedValue()) * 100.0f), 40, 20); };
    control->onValueChange(mix, {});
    MousePositioning::viaHandle(control, ElementNames::FRONT, {}, {});

    window.addToDesktop(0);
    window.setVisible(true);
    ASSERT_TRUE(pumpUntil([&] { return window.isShowing() && window.getPeer() != nullptr; }));
    auto* peer = window.getPeer();

    const juce::Point<float> press =
        control->getBoundsInParent().getPosition().toFloat() + juce::Point<float>(20.0f, 55.0f);
    const auto screenPress = window.localPointToGlobal(press);
    juce::Desktop::setMousePosition(screenPress.roundToInt());
    ASSERT_TRUE(pumpUntil([&] { return juce::Desktop::getMousePosition() == screenPress.roundToInt(); }));

    const auto send = [&](juce::Point<float> position, juce::ModifierKeys keys)
    {
        pointer.held = keys;
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position, keys,
                               juce::MouseInputSource::defaultPressure,
                               juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };
    const juce::ModifierKeys left(juce::ModifierKeys::leftButtonModifier);
    send(press, left);
    EXPECT_EQ(control->getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NoCursor));
    send(press.translated(0.0f, -1.0f), left);
    send(press.translated(0.0f, -21.0f), left); // 0.5 + 0.1: the handle moves 10 pixels up
    EXPECT_EQ(control->getControlState(), ControlState::DOWN);
    send(press.translated(0.0f, -21.0f), {});

    EXPECT_NEAR(mix.getNormalisedValue(), 0.6f, 1e-6f);
    EXPECT_EQ(control->getMouseCursor(), juce::MouseCursor());
    const auto onHandle = screenPress.translated(0.0f, -10.0f).roundToInt();
    EXPECT_TRUE(pumpUntil([&] { return juce::Desktop::getMousePosition() == onHandle; }))
        << juce::Desktop::getMousePosition().toString() << " instead of " << onHandle.toString();
    EXPECT_TRUE(pumpUntil([&] { return control->getControlState() == ControlState::OVER; }));
}
} // namespace move_control_test
