/*
 * Tests MouseMovable, which turns drags and wheel turns on an element into a value held at 1 at
 * the top, calling its started, changed and ended hooks and telling its listeners. A DragGestures
 * driver sends synthesised events to the movable's mouse listener, and a ScriptedMousePointer
 * takes the pointer warps, recording each one and whether the cursor is hidden. Warps that
 * re-anchor a drag are posted, so tests flush them with runPostedMessages before reading the
 * pointer. Cases cover drag axes and fine mode, holding at 1, snapping, wheel steps, modifier
 * rules, listener order and posted warps that run after the release or after the movable has gone.
 */
#include "ui/controls/MouseMovable.h"

#include "shell/ServiceProvider.h"
#include "ui/controls/HxMouse.h"
#include "ui/support/DragGestures.h"
#include "ui/support/PostedMessages.h"
#include "ui/support/ScriptedMousePointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Keys = juce::ModifierKeys;
// As the tests show, shift gives a fine step of a twentieth, ctrl at a press restores the default
// and multiplies wheel steps by five, and alt snaps a drag.
const Keys shift(Keys::shiftModifier), ctrl(Keys::ctrlModifier), alt(Keys::altModifier);
// All three held together make a gesture do nothing.
const Keys inertKeys(Keys::ctrlModifier | Keys::altModifier | Keys::commandModifier);
// Change per pixel of drag: 200 pixels add 1.0.
constexpr float perPixel = 0.005f;

// Records each hook in the order MouseMovable calls it, with the value at each change.
class RecordingMovable : public MouseMovable
{
public:
    RecordingMovable(ServiceProvider& provider, juce::Component& element, float initialValue)
        : MouseMovable(provider, element, initialValue)
    {
    }

    std::vector<std::string> log;

protected:
    void movementStarted() override { log.push_back("started"); }
    // The value is written with four decimal places, so 0.75 logs as "changed 0.7500".
    void valueChanged() override { log.push_back("changed " + juce::String(value, 4).toStdString()); }
    void movementEnded() override { log.push_back("ended"); }
};

class MouseMovableTest : public ::testing::Test
{
protected:
    MouseMovableTest()
    {
        provider.addService<HxMouse>(ServiceDomain::ui, std::make_unique<HxMouse>());
        // The element sits at (100, 100), so the press at local (20, 20) is (120, 120) on the
        // screen.
        element.setBounds(100, 100, 40, 40);
        // 0.3 is the default that a ctrl press and a double-click restore; setValue(0.5) moves off
        // it so a restore shows, and the log is cleared so each test sees only its own hooks.
        movable = std::make_unique<RecordingMovable>(provider, element, 0.3f);
        gestures = std::make_unique<DragGestures>(
            element, std::vector<juce::MouseListener*>{&movable->getMouseListener()}, pointer);
        movable->setValue(0.5f);
        movable->log.clear();
    }

    // A press in the middle and a first move that starts the drag; it changes nothing.
    void startDrag(Keys keys = {})
    {
        gestures->press(centre, keys);
        gestures->dragBy(0, -1, keys);
    }

    // Screen coordinates of the press, in which the pointer records its moves.
    juce::Point<float> screenCentre() const { return gestures->toScreen(centre); }

    const juce::Point<float> centre{20.0f, 20.0f};
    // Members are destroyed in reverse order: gestures, then movable, then element, then provider
    // and pointer, each before what it was built from.
    ScriptedMousePointer pointer;
    ServiceProvider provider;
    juce::Component element;
    std::unique_ptr<RecordingMovable> movable;
    std::unique_ptr<DragGestures> gestures;
};
} // namespace

// Worked: 10 pixels up from 0.5 give 0.55; vertical ignores dx and horizontal ignores dy, as the
// sideways and left cases show.
TEST_F(MouseMovableTest, DragChangesTheValueByPixelsMoved)
{
    const struct
    {
        const char* description;
        MouseMovable::DragMode mode;
        int dx, dy;
        Keys keys;
        float expected;
    } cases[]{
        {"up, vertical", MouseMovable::DragMode::vertical, 0, -10, {}, 0.5f + 10 * perPixel},
        {"down, vertical", MouseMovable::DragMode::vertical, 0, 30, {}, 0.5f - 30 * perPixel},
        {"sideways, vertical", MouseMovable::DragMode::vertical, 15, 0, {}, 0.5f},
        {"right, horizontal", MouseMovable::DragMode::horizontal, 10, 0, {}, 0.5f + 10 * perPixel},
        {"left, horizontal", MouseMovable::DragMode::horizontal, -10, -40, {}, 0.5f - 10 * perPixel},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.description);
        movable->setValue(0.5f);
        movable->setDragAxis(test.mode);
        startDrag(test.keys);
        // startDrag's first move leaves the value at 0.5.
        EXPECT_FLOAT_EQ(movable->getValue(), 0.5f);

        gestures->dragBy(test.dx, test.dy, test.keys);
        EXPECT_NEAR(movable->getValue(), test.expected, 1e-6f);
        gestures->release();
        // Posted re-anchoring is flushed so the next case starts from a quiet state.
        runPostedMessages();
    }
}

TEST_F(MouseMovableTest, ShiftDragsFinelyAfterAReanchoringWithoutAJump)
{
    startDrag();
    gestures->dragBy(0, -10);
    EXPECT_NEAR(movable->getValue(), 0.55f, 1e-6f);

    gestures->dragBy(0, -7, shift); // the change of mode drops this event and re-anchors
    EXPECT_NEAR(movable->getValue(), 0.55f, 1e-6f);
    runPostedMessages();
    ASSERT_FALSE(pointer.moves.empty());
    // The position the pointer was warped to; leaving fine mode must warp back to the same place.
    const auto anchor = pointer.moves.back();

    gestures->dragBy(0, -20, shift);
    // From 0.55, 20 shifted pixels add 20 × 0.005 / 20 = 0.005, giving 0.555.
    EXPECT_NEAR(movable->getValue(), 0.55f + 20 * perPixel / 20, 1e-6f);

    gestures->dragBy(0, -3); // shift released: dropped, re-anchored, then normal again
    runPostedMessages();
    EXPECT_EQ(pointer.moves.back(), anchor);
    gestures->dragBy(0, -4);
    // Four normal pixels add 0.02 to 0.555.
    EXPECT_NEAR(movable->getValue(), 0.555f + 4 * perPixel, 1e-6f);
}

TEST_F(MouseMovableTest, DraggingPastOneHoldsOneAndReanchorsSoTheWayBackStartsAtOnce)
{
    movable->setValue(0.95f);
    startDrag();

    gestures->dragBy(0, -30);
    // 0.95 + 30 × 0.005 = 1.1 is held at 1.0, and one warp is posted.
    EXPECT_FLOAT_EQ(movable->getValue(), 1.0f);
    runPostedMessages();
    const auto anchor = pointer.position;
    EXPECT_EQ(pointer.moves.size(), 1u);

    gestures->dragBy(0, -50);
    EXPECT_FLOAT_EQ(movable->getValue(), 1.0f);
    runPostedMessages();
    EXPECT_EQ(pointer.moves.size(), 2u);
    // The second overshoot warps again to the same anchor, so no pixels beyond 1 build up.
    EXPECT_EQ(pointer.position, anchor);

    gestures->dragBy(0, 2);
    // The first 2 pixels back down already count: 1.0 − 0.01.
    EXPECT_NEAR(movable->getValue(), 1.0f - 2 * perPixel, 1e-6f);
}

TEST_F(MouseMovableTest, WhereThePointerCannotBeMovedTheDragGoesOnWithoutAJump)
{
    struct StuckPointer : ScriptedMousePointer
    {
        // Ignores every warp, so re-anchoring leaves the pointer where it is.
        void setPosition(juce::Point<float>) override {}
    } stuck;
    // A second driver using the stuck pointer, on the fixture's element and movable.
    DragGestures drags(element, {&movable->getMouseListener()}, stuck);
    movable->setValue(0.9f);
    drags.press({20.0f, 20.0f});
    drags.dragBy(0, -1);

    drags.dragBy(0, -30); // past 1: a re-anchoring that cannot move the pointer
    runPostedMessages();
    EXPECT_FLOAT_EQ(movable->getValue(), 1.0f);
    drags.dragBy(0, 4);
    // The 4 pixels down give 0.98, so the overshoot past 1 was not kept.
    EXPECT_NEAR(movable->getValue(), 1.0f - 4 * perPixel, 1e-6f);
}

TEST_F(MouseMovableTest, DragStartAnchorsNinetyPixelsInsideTheWarpArea)
{
    // The press is at (120, 120) on the screen; the first move goes to (120, 119).
    const struct
    {
        juce::Rectangle<int> display;
        juce::Point<float> anchor;
    } cases[]{
        {{0, 0, 1280, 800}, {120.0f, 119.0f}},
        {{50, 50, 1280, 800}, {150.0f, 150.0f}}, // warp area from (60, 60)
        {{0, 0, 100, 100}, {100.0f, 100.0f}},    // narrower than 180: the middle
        {{0, 0, 200, 150}, {100.0f, 100.0f}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.display.toString());
        // The display the scripted pointer reports; the anchor is placed within the warp area
        // taken from it.
        pointer.display = test.display;
        movable->setValue(1.0f);
        startDrag();
        gestures->dragBy(0, -1); // at the end of the range: re-anchors
        runPostedMessages();

        // With the first display the anchor is the pointer's own position after the first move.
        EXPECT_EQ(pointer.position, test.anchor);
        gestures->release();
    }
}

TEST_F(MouseMovableTest, MostlyHorizontalFreeDragSwitchesTheAxis)
{
    movable->setDragAxis(MouseMovable::DragMode::free);
    startDrag();

    // The smoothed direction moves 0.05 per event from what the first move gave: still vertical.
    gestures->dragBy(6, -1);
    // The first (6, -1) move still counts only its vertical pixel: 0.5 + 0.005.
    EXPECT_NEAR(movable->getValue(), 0.5f + perPixel, 1e-6f);
    // Repeated horizontal-leaning moves turn the smoothed direction horizontal; the switch
    // re-anchors, which the pointer's move record shows.
    for (int i = 0; i < 6; ++i)
    {
        gestures->dragBy(6, -1);
        runPostedMessages();
    }

    const auto switched = movable->getValue();
    gestures->dragBy(10, 0);
    // After the switch, 10 pixels right add 0.05.
    EXPECT_NEAR(movable->getValue(), switched + 10 * perPixel, 1e-6f);
    EXPECT_FALSE(pointer.moves.empty());
}

TEST_F(MouseMovableTest, ControlAtThePressRestoresTheDefaultBeforeAnyMove)
{
    gestures->press(centre, ctrl);
    // The press alone restores 0.3, before any move.
    EXPECT_FLOAT_EQ(movable->getValue(), 0.3f);

    gestures->dragBy(0, -1, ctrl);
    gestures->dragBy(0, -10, ctrl);
    // The drag then starts from 0.3: ten pixels give 0.35.
    EXPECT_NEAR(movable->getValue(), 0.3f + 10 * perPixel, 1e-6f);
}

TEST_F(MouseMovableTest, ControlAltAndCommandTogetherMakeTheGestureInert)
{
    gestures->press(centre, inertKeys);
    gestures->dragBy(0, -1, inertKeys);
    gestures->dragBy(0, -40, inertKeys);
    gestures->release();
    gestures->doubleClick(centre, inertKeys);

    EXPECT_FLOAT_EQ(movable->getValue(), 0.5f);
    EXPECT_TRUE(movable->log.empty());
    EXPECT_TRUE(pointer.moves.empty());
    EXPECT_FALSE(pointer.cursorHidden);

    startDrag(); // the next gesture works again
    gestures->dragBy(0, -10);
    EXPECT_NEAR(movable->getValue(), 0.55f, 1e-6f);
}

TEST_F(MouseMovableTest, PressAndReleaseHideThenRestoreThePointerAtThePressPosition)
{
    gestures->press(centre);
    EXPECT_TRUE(pointer.cursorHidden);
    // While pressed the element's cursor is NoCursor; release restores the default cursor.
    EXPECT_EQ(element.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::NoCursor));

    gestures->release();

    EXPECT_FALSE(pointer.cursorHidden);
    EXPECT_EQ(element.getMouseCursor(), juce::MouseCursor());
    // The move record starts with (-1, -1) and ends back at the press position on screen.
    EXPECT_EQ(pointer.moves, (std::vector<juce::Point<float>>{{-1.0f, -1.0f}, screenCentre()}));
    EXPECT_FLOAT_EQ(movable->getValue(), 0.5f);
    // A press and release without a move bracket the gesture with started and ended and no change.
    EXPECT_EQ(movable->log, (std::vector<std::string>{"started", "ended"}));
}

TEST_F(MouseMovableTest, DragEventsWithoutARealTimeButtonAreDropped)
{
    startDrag();
    // No button in the event's real-time state: the drag is dropped.
    gestures->buttons = 0;
    gestures->dragBy(0, -10);
    EXPECT_FLOAT_EQ(movable->getValue(), 0.5f);

    gestures->buttons = Keys::rightButtonModifier;
    gestures->dragBy(0, -10);
    // The dropped 10 pixels still count, since the next accepted event measures from the same
    // anchor: 20 pixels in all.
    EXPECT_NEAR(movable->getValue(), 0.5f + 20 * perPixel, 1e-6f);
}

TEST_F(MouseMovableTest, DoubleClickRestoresTheDefault)
{
    // The double-click restores the default, 0.3, from 0.5.
    gestures->doubleClick(centre);
    EXPECT_FLOAT_EQ(movable->getValue(), 0.3f);
}

TEST_F(MouseMovableTest, SnapValuesCatchDragsAndStepTheWheel)
{
    // Given out of order; the lookups treat them as 0, 0.5, 1.
    movable->setSnapValues({1.0f, 0.0f, 0.5f});
    movable->setSnapping(true);
    const struct
    {
        float start;
        int pixelsUp;
        float expected;
    } drags[]{{0.0f, 60, 0.5f}, {0.0f, 40, 0.0f}, {0.5f, 55, 1.0f}};
    for (const auto& drag : drags)
    {
        movable->setValue(drag.start);
        startDrag();
        gestures->dragBy(0, -drag.pixelsUp);
        EXPECT_FLOAT_EQ(movable->getValue(), drag.expected) << drag.start << " " << drag.pixelsUp;
        gestures->release();
        runPostedMessages();
    }

    const struct
    {
        float start, deltaY, expected;
    } steps[]{{0.5f, 1.0f, 1.0f},  {1.0f, 1.0f, 1.0f}, {0.5f, -1.0f, 0.0f},
              {0.0f, -1.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.3f, 0.2f, 1.0f}};
    for (const auto& step : steps)
    {
        movable->setValue(step.start);
        gestures->wheel(step.deltaY);
        EXPECT_FLOAT_EQ(movable->getValue(), step.expected) << step.start << " " << step.deltaY;
    }
}

TEST_F(MouseMovableTest, AltSnapsADragWithoutTheSwitch)
{
    movable->setSnapValues({0.0f, 0.5f, 1.0f});
    movable->setValue(0.0f);
    startDrag(alt);
    // The raw value 0 + 60 × 0.005 = 0.3 snaps to 0.5 although setSnapping was never called.
    gestures->dragBy(0, -60, alt);
    EXPECT_FLOAT_EQ(movable->getValue(), 0.5f);
}

TEST(MouseMovableSnapping, NearestSnapValueThenStepsWithinTheList)
{
    ScriptedMousePointer pointer;
    ServiceProvider provider;
    provider.addService<HxMouse>(ServiceDomain::ui, std::make_unique<HxMouse>());
    juce::Component element;
    MouseMovable movable(provider, element, 0.0f);
    EXPECT_FLOAT_EQ(movable.getSnapValue(0.37f, 1), 0.37f); // no snap values

    // Sorted these are 0.25, 0.5, 0.75.
    movable.setSnapValues({0.75f, 0.25f, 0.5f});
    // Direction 0 takes the nearest, with halfway values 0.375 and 0.625 going up; ±1 steps one
    // place from that nearest and stops at the ends, so 0.6 with −1 goes 0.5 then 0.25 and 0.1
    // with −1 stays at 0.25.
    const struct
    {
        float v;
        int direction;
        float expected;
    } cases[]{
        {0.3f, 0, 0.25f},  {0.375f, 0, 0.5f}, {0.5f, 0, 0.5f},    {0.0f, 0, 0.25f},
        {0.9f, 0, 0.75f},  {0.3f, 1, 0.5f},   {0.3f, -1, 0.25f},  {0.75f, 1, 0.75f},
        {0.1f, -1, 0.25f}, {0.6f, -1, 0.25f}, {0.625f, 0, 0.75f}, {1.0f, -1, 0.5f},
    };
    for (const auto& test : cases)
        EXPECT_FLOAT_EQ(movable.getSnapValue(test.v, test.direction), test.expected)
            << test.v << " " << test.direction;
}

TEST_F(MouseMovableTest, WheelStepsByItsDeltaAndKeys)
{
    // One unit of delta is 5 pixels, 0.025; control makes it 25 pixels; shift makes it a twentieth
    // unless control is also held; reversed flips the sign; 200 units are held at 1.
    const struct
    {
        const char* description;
        float deltaY;
        Keys keys;
        bool reversed;
        float expected;
    } cases[]{
        {"plain", 1.0f, {}, false, 0.5f + 5 * perPixel},
        {"down", -2.0f, {}, false, 0.5f - 10 * perPixel},
        {"control", 1.0f, ctrl, false, 0.5f + 25 * perPixel},
        {"shift is fine", 1.0f, shift, false, 0.5f + 5 * perPixel / 20},
        {"shift with control is not fine", 1.0f, shift.withFlags(Keys::ctrlModifier), false,
         0.5f + 25 * perPixel},
        {"reversed", 1.0f, {}, true, 0.5f - 5 * perPixel},
        {"zero changes nothing", 0.0f, {}, false, 0.5f},
        {"clamped", 200.0f, {}, false, 1.0f},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.description);
        movable->setValue(0.5f);
        gestures->wheel(test.deltaY, test.keys, test.reversed);
        EXPECT_NEAR(movable->getValue(), test.expected, 1e-6f);
    }

    // The value is 1.0 from the clamped case.
    movable->setWheelEnabled(false);
    gestures->wheel(1.0f);
    EXPECT_FLOAT_EQ(movable->getValue(), 1.0f);
}

TEST_F(MouseMovableTest, ReversedWheelSnapsByTheRawDeltasSign)
{
    movable->setSnapValues({0.0f, 0.5f, 1.0f});
    movable->setSnapping(true);
    // Reversed, the turn would lower the value, yet snapping goes from 0.5 up to 1.0, following
    // the raw +1.
    gestures->wheel(1.0f, {}, true);
    EXPECT_FLOAT_EQ(movable->getValue(), 1.0f);
}

TEST_F(MouseMovableTest, WheelTurnDuringADragMovesTheValueAndTheDragGoesOnFromIt)
{
    startDrag();
    gestures->dragBy(0, -10);
    // The wheel event carries the left button, as during a drag; one unit adds 0.025 to 0.55.
    gestures->wheel(1.0f, Keys(Keys::leftButtonModifier));
    EXPECT_NEAR(movable->getValue(), 0.55f + 5 * perPixel, 1e-6f);

    gestures->dragBy(0, -10);
    // The next 10 pixels add to the wheel's result: 0.575 + 0.05 = 0.625.
    EXPECT_NEAR(movable->getValue(), 0.5f + 20 * perPixel + 5 * perPixel, 1e-6f);

    // Shift during the drag: the wheel re-anchors into fine mode first, and the drag follows it.
    gestures->wheel(1.0f, Keys(Keys::leftButtonModifier | Keys::shiftModifier));
    // The shifted turn leaves the value at 0.625.
    EXPECT_NEAR(movable->getValue(), 0.625f, 1e-6f);
    runPostedMessages();
    gestures->dragBy(0, -20, shift);
    // 20 fine pixels add 0.005.
    EXPECT_NEAR(movable->getValue(), 0.625f + 20 * perPixel / 20, 1e-6f);
}

TEST_F(MouseMovableTest, PipelineAdjustsFiltersAndTellsListenersLastRegisteredFirst)
{
    // Logs each callback with its name, values to two decimals.
    struct Listener : MouseMovable::Listeners::Listener
    {
        Listener(std::string nameToLog, std::vector<std::string>& logToWrite)
            : name(std::move(nameToLog)), log(logToWrite)
        {
        }
        void mouseMovableStarted() override { log.push_back(name + " started"); }
        void mouseMovableChanged(float v) override
        {
            log.push_back(name + " " + juce::String(v, 2).toStdString());
        }
        void mouseMovableEnded() override { log.push_back(name + " ended"); }
        std::string name;
        std::vector<std::string>& log;
    };
    std::vector<std::string> log;
    Listener first("first", log), second("second", log);
    movable->getListeners().addListener(&first);
    movable->getListeners().addListener(&second);
    // Rounds to the nearest quarter: 0.6 becomes 0.5 and 0.7 becomes 0.75.
    movable->setValueFilter([](float v) { return std::round(v * 4.0f) / 4.0f; });

    movable->applyValue(0.6f); // filtered to 0.5: unchanged, nobody hears it
    // 0.75 differs from 0.5, so the hooks and listeners hear it.
    movable->applyValue(0.7f);
    gestures->press(centre);
    gestures->release();

    // Each event reaches second before first; the press and release still bring started and ended
    // without a change.
    EXPECT_EQ(log, (std::vector<std::string>{"second 0.75", "first 0.75", "second started", "first started",
                                             "second ended", "first ended"}));
    EXPECT_EQ(movable->log, (std::vector<std::string>{"changed 0.7500", "started", "ended"}));
}

TEST_F(MouseMovableTest, ReanchoringPostedBeforeTheMovableWentDoesNothing)
{
    movable->setValue(1.0f);
    startDrag();
    gestures->dragBy(0, -5); // at 1: a re-anchoring is posted
    // gestures is reset first because it was built with the movable's mouse listener.
    gestures.reset();
    movable.reset();

    runPostedMessages();
    // The posted re-anchoring runs after the movable is gone and leaves the pointer unmoved.
    EXPECT_TRUE(pointer.moves.empty());
}

TEST_F(MouseMovableTest, ReanchoringPostedBeforeTheReleaseLeavesThePointerAtThePressPosition)
{
    movable->setValue(1.0f);
    startDrag();
    gestures->dragBy(0, -5);
    gestures->release();

    runPostedMessages();
    // The press position restored at release is kept after the late re-anchoring runs.
    EXPECT_EQ(pointer.position, screenCentre());
}
