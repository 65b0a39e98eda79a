/*
 * Tests the shared gesture behaviour. snapToNearest() chooses between neighbour candidates and the
 * ends of a range. A drag that returns to its start records no step. A drag of many events is one
 * undo step. A press on the curve inserts a soft point whose insertion and drag undo together.
 */
#include "wave_editor/WaveControlGesture.h"

#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/MouseEditingEditor.h"

#include <gtest/gtest.h>

namespace wave_control_gesture_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int hard = WavePoint::hard;

class WaveControlGestureTest : public ::testing::Test
{
protected:
    WaveControlGestureTest() { mouse.setPoints(start); }

    std::vector<WavePoint> const start{{0, 0.0f, hard}, {4096, 0.5f, soft}, {8192, 0.0f, hard}};
    MouseEditingEditor mouse;
};
} // namespace

// Snaps x to the nearer end of {0, 100} unless a candidate is at least as close. A tie between the
// ends goes low (50 gives 0, 51 gives 100), and a candidate wins a tie with an end (x 75 with {50}
// gives 50).
TEST_F(WaveControlGestureTest, SnapToNearestPrefersNeighboursThenTheLowEdge)
{
    struct Case
    {
        int x;
        std::vector<int> candidates;
        int expected;
    };
    for (auto const& c : {Case{10, {}, 0}, Case{50, {}, 0}, Case{51, {}, 100}, Case{50, {100}, 100},
                          Case{30, {20, 40}, 20}, Case{75, {50}, 50}})
    {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(snapToNearest(c.x, {0, 100}, c.candidates), c.expected);
    }
}

TEST_F(WaveControlGestureTest, ADragBackToItsStartRecordsNoStep)
{
    // Snapped, the point lands exactly where it started.
    mouse.settings().isSnapped.getModifier().setValue(true, StateUpdateContext{});
    auto const at = mouse.pixelOf(start[1]);
    mouse.move(at);
    mouse.press(at);
    mouse.drag(at + juce::Point<int>(20, 10));
    mouse.drag(at);
    mouse.release(at);
    EXPECT_EQ(mouse.points(), start);
    // Not even one step is logged, although the point moved in the middle of the drag.
    EXPECT_EQ(mouse.logSteps(), 0);
}

TEST_F(WaveControlGestureTest, ADragIsOneStepThatUndoRevertsInOneGo)
{
    auto const at = mouse.pixelOf(start[1]);
    mouse.move(at);
    mouse.press(at);
    for (int dx = 1; dx <= 5; ++dx)
        mouse.drag(at + juce::Point<int>(dx, 0));
    // The final drag comes back to one pixel right of the start, so the point still differs from
    // where it began.
    mouse.drag(at + juce::Point<int>(1, 0));
    mouse.release(at + juce::Point<int>(1, 0));
    EXPECT_NE(mouse.points(), start);
    EXPECT_EQ(mouse.logSteps(), 1);

    EXPECT_TRUE(mouse.undo());
    EXPECT_EQ(mouse.points(), start);
}

TEST_F(WaveControlGestureTest, APressOnTheCurveInsertsAPointThatUndoRemovesWithItsDrag)
{
    // Half the middle point's column lies on the curve between the first point and the middle one,
    // where no point is hovered.
    auto const position = mouse.pointOnCurve(mouse.pixelOf(start[1]).x / 2);
    mouse.press(position);
    mouse.drag(position + juce::Point<int>(0, 5));
    mouse.release(position + juce::Point<int>(0, 5));
    EXPECT_EQ(mouse.points().size(), 4u);
    // The new point sits at index 1, between the first and the middle point, and is inserted soft.
    EXPECT_EQ(mouse.points()[1].factor, soft);
    EXPECT_EQ(mouse.logSteps(), 1);

    EXPECT_TRUE(mouse.undo());
    EXPECT_EQ(mouse.points(), start);
}
} // namespace wave_control_gesture_test
