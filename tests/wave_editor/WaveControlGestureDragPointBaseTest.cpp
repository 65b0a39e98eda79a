/*
 * Tests for dragging a single point with MouseEditingEditor. A grabbed point stops on its
 * neighbour's time and swaps past it only once the pointer is 50 pixels beyond. Snapping of time
 * and value follows the snap setting, Shift and the note grid. Each drag step is expected to reach
 * the engine's table while the gesture runs. A control with no drawing area ignores hover,
 * insertion and drags. The helper grab() hovers and then presses on a point's own pixel, which the
 * later drags and the release rely on.
 */
#include "wave_editor/WaveControlGestureDragPointBase.h"

#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/MouseEditingEditor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wave_control_gesture_drag_point_base_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int hard = WavePoint::hard;

class WaveControlGestureDragPointBaseTest : public ::testing::Test
{
protected:
    void grab(size_t index)
    {
        // The point's pixel is taken from the current points, so after any earlier edit the press
        // still lands on the point at that index.
        auto const at = mouse.pixelOf(mouse.points()[index]);
        // The move comes before the press so the press arrives on a hovered point, as a real
        // pointer would deliver it.
        mouse.move(at);
        mouse.press(at);
    }

    static bool onGrid(float value, float steps)
    {
        // Tests whether value lies on a grid of 1/steps: value * steps must be within 1e-4 of a
        // whole number. For example, 0.375 with 8 steps gives 3.0 and is on the grid, but with 12
        // steps it gives 4.5 and is not.
        return std::abs(value * steps - std::round(value * steps)) < 1e-4f;
    }

    MouseEditingEditor mouse;
};
} // namespace

TEST_F(WaveControlGestureDragPointBaseTest, APointStopsAtItsNeighbourAndPassesItFiftyPixelsFurther)
{
    // Point 1 at 2048 is dragged to the right towards its neighbour, point 2 at 4096, while
    // staying on its own row.
    mouse.setPoints({{0, 0.0f, hard}, {2048, 0.0f, soft}, {4096, 0.25f, soft}, {8192, 0.0f, hard}});
    auto const neighbour = mouse.points()[2];
    int const neighbourColumn = mouse.pixelOf(neighbour).x;
    auto const row = mouse.pixelOf(mouse.points()[1]).y;
    grab(1);
    // At 49 pixels past the neighbour's column the point is held on the neighbour's time and the
    // neighbour is left alone.
    mouse.drag({neighbourColumn + 49, row});
    EXPECT_EQ(mouse.points()[1].x, neighbour.x) << "stopped at the neighbour's time";
    EXPECT_EQ(mouse.points()[2], neighbour);

    // One pixel further, at 50, the two change places. Index 1 now holds the untouched neighbour
    // and the dragged point becomes index 2 at the neighbour's time, so the list stays ordered by
    // time.
    mouse.drag({neighbourColumn + 50, row});
    auto const passed = mouse.points();
    EXPECT_EQ(passed[1], neighbour);
    EXPECT_EQ(passed[2].x, neighbour.x) << "passed, on the neighbour's time";

    // Right after passing, the next seven drag events are expected to leave the points unchanged,
    // even though they move both in column and in row.
    for (int i = 0; i < 7; ++i)
        mouse.drag({neighbourColumn + 80 + i, row + 20});
    EXPECT_EQ(mouse.points(), passed) << "seven drag events are ignored";
    // The eighth event still moves nothing, and the pointer is put back onto the dragged point's
    // pixel.
    mouse.drag({neighbourColumn + 90, row + 20});
    EXPECT_EQ(mouse.points(), passed);
    EXPECT_EQ(mouse.pointerInControl(), mouse.pixelOf(passed[2])) << "the pointer is put back on the point";
    EXPECT_TRUE(mouse.pointer.cursorHidden);

    // The cursor stays hidden for the whole drag and shows again on release. The whole gesture,
    // swap included, is one step in the log.
    mouse.release({neighbourColumn + 90, row + 20});
    EXPECT_FALSE(mouse.pointer.cursorHidden);
    EXPECT_EQ(mouse.logSteps(), 1);
}

// Eight combinations of the snap setting, Shift and the note grid. Shift inverts the setting:
// snapped without Shift or unsnapped with Shift both snap. The note grid switches the value grid
// from 8 steps to 12. With the note grid on and the point otherwise unsnapped, only the value
// snaps.
TEST_F(WaveControlGestureDragPointBaseTest, SnappingFollowsTheSettingShiftAndTheNoteGrid)
{
    struct Case
    {
        bool snapped;
        bool shift;
        bool noteGrid;
        // When true, the time lands on a multiple of 128 wave units.
        bool timeSnaps;
        float valueSteps; // 0: the value does not snap
    };
    auto const shift = juce::ModifierKeys::shiftModifier;
    for (auto const& c : {Case{false, false, false, false, 0}, Case{false, true, false, true, 8},
                          Case{true, false, false, true, 8}, Case{true, true, false, false, 0},
                          Case{false, false, true, false, 12}, Case{true, false, true, true, 12},
                          Case{true, true, true, false, 0}, Case{false, true, true, true, 12}})
    {
        // Each case starts from the same three points, so only the three flags differ between
        // cases.
        SCOPED_TRACE(testing::Message() << c.snapped << c.shift << c.noteGrid);
        mouse.settings().isSnapped.getModifier().setValue(c.snapped, StateUpdateContext{});
        mouse.settings().showNoteGrid.getModifier().setValue(c.noteGrid, StateUpdateContext{});
        mouse.setPoints({{0, 0.0f, hard}, {4096, 0.0f, soft}, {8192, 0.0f, hard}});
        grab(1);
        // Shift is held only during the drag and cleared before the release, so the modifier at
        // the time of the drag decides the snapping.
        mouse.keys = c.shift ? shift : juce::ModifierKeys{};
        mouse.drag({251, 53});
        mouse.keys = {};
        mouse.release({251, 53});
        auto const moved = mouse.points()[1];
        // A time that snaps must be a multiple of 128; an unsnapped one at this target pixel is
        // expected not to be.
        EXPECT_EQ(moved.x % 128 == 0, c.timeSnaps) << moved.x;
        if (c.valueSteps > 0)
            EXPECT_TRUE(onGrid(moved.y, c.valueSteps)) << moved.y;
        else
            EXPECT_FALSE(onGrid(moved.y, 12) || onGrid(moved.y, 8)) << moved.y;
    }
}

TEST_F(WaveControlGestureDragPointBaseTest, EveryDragStepReachesTheEngine)
{
    mouse.setPoints({{0, 0.5f, hard}, {4096, -0.25f, soft}, {8192, 0.5f, hard}});
    grab(1);
    auto const at = mouse.pixelOf(mouse.points()[1]);
    // The engine's table is checked after each drag step, not only after the release.
    mouse.drag(at + juce::Point<int>(30, -40));
    EXPECT_LT(mouse.engineTableError(), 1e-4f);
    // After a tick the engine's answer comes back, and the gesture must not treat it as a change
    // made elsewhere.
    mouse.editor.tick();
    EXPECT_FALSE(mouse.control().isGestureAborted()) << "the engine's own answer is no change from elsewhere";
    mouse.drag(at + juce::Point<int>(-20, 40));
    EXPECT_LT(mouse.engineTableError(), 1e-4f);
    mouse.editor.tick();
    mouse.release(at + juce::Point<int>(-20, 40));
    EXPECT_EQ(mouse.logSteps(), 1);
    // Undoing the single logged step must bring the engine's table back in line with the restored
    // points.
    EXPECT_TRUE(mouse.undo());
    EXPECT_LT(mouse.engineTableError(), 1e-4f);
}

TEST_F(WaveControlGestureDragPointBaseTest, WithoutADrawingAreaNothingIsHoveredInsertedOrDragged)
{
    std::vector<WavePoint> const start{{0, 0.0f, hard}, {4096, 0.0f, soft}, {8192, 0.0f, hard}};
    mouse.setPoints(start);
    auto const at = mouse.pixelOf(start[1]);
    // Each size leaves no drawing area: zero width, or a height of only 17 or 16 pixels at full
    // width.
    for (auto const& size : {juce::Point<int>(0, 179), juce::Point<int>(381, 17), juce::Point<int>(381, 16)})
    {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        mouse.control().setSize(size.x, size.y);
        mouse.move(at);
        EXPECT_EQ(mouse.control().getPointsController().getHoveredPoint(), nullptr);
        EXPECT_FALSE(mouse.control().getPointsController().getCandidate().has_value());
        // A click, a press, a drag and a release near the top-left corner must all leave the
        // points as they were.
        mouse.click({0, 8});
        mouse.press({0, 8});
        mouse.drag({5, 9});
        mouse.release({5, 9});
        EXPECT_EQ(mouse.points(), start);
    }
}
} // namespace wave_control_gesture_drag_point_base_test
