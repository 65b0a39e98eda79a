/*
 * Tests dragging a selection box through SelectionBoxMouse. selectAll() creates the box as one
 * logged step, and a drag of the box or one of its edge handles adds a second step. Undo and redo
 * of that step restore both the points and the box corners, which the fixture reads from the
 * wave's own selection data. A drag that ends where it began records nothing, and a control with
 * no drawing area leaves the points untouched.
 */
#include "wave_editor/WaveControlGestureDragSelection.h"

#include "state/IndexedWaveStateModel.h"
#include "state/StateModelModificationLogCarrier.h"
#include "state/WaveSelectionData.h"
#include "wave_editor/MouseEditingEditor.h"
#include "wave_editor/SelectionBoxMouse.h"
#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"

#include <gtest/gtest.h>

namespace wave_control_gesture_drag_selection_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int hard = WavePoint::hard;

class WaveControlGestureDragSelectionTest : public ::testing::Test
{
protected:
    WaveControlGestureDragSelectionTest() { mouse.setPoints(start); }

    // The corners are read from the wave state, not from the controller, so the checks show that
    // the box geometry is undone and redone together with the points.
    std::array<juce::Point<float>, 4> corners() const { return mouse.wave().getData()->selection->corners; }

    std::vector<WavePoint> const start{
        {0, 0.0f, hard}, {2000, 0.5f, soft}, {3000, -0.5f, soft}, {8192, 0.0f, hard}};
    MouseEditingEditor mouse;
    SelectionBoxMouse boxMouse{mouse};
};
} // namespace

TEST_F(WaveControlGestureDragSelectionTest, ABoxDragIsOneStepThatUndoTakesBackWithTheBox)
{
    auto& box = boxMouse.selectAll();
    auto const before = corners();
    auto& handle = *box.getEdge(1).handle;
    auto const grab = boxMouse.centreOf(handle);
    // The press and a drag with no movement happen at the grab point before the pointer starts to
    // move.
    boxMouse.press(handle, grab);
    boxMouse.drag(handle, grab);
    // Five steps of 10 pixels to the left, with the engine's table checked after each one.
    for (int dx = 1; dx <= 5; ++dx)
    {
        boxMouse.drag(handle, grab - juce::Point<int>(10 * dx, 0));
        EXPECT_LT(mouse.engineTableError(), 1e-4f);
    }
    boxMouse.release(handle, grab - juce::Point<int>(50, 0));
    auto const moved = mouse.points();
    auto const after = corners();
    EXPECT_NE(moved, start);
    EXPECT_EQ(mouse.logSteps(), 2); // the selection and the drag

    ASSERT_TRUE(mouse.undo());
    EXPECT_EQ(mouse.points(), start);
    EXPECT_EQ(corners(), before);
    // After undo the controller still holds a box, with corner 1 back at its original position.
    ASSERT_NE(mouse.control().getSelectionController().getSelection(), nullptr);
    EXPECT_EQ(mouse.control().getSelectionController().getSelection()->getHandleCorner(1).position,
              before[1]);
    EXPECT_LT(mouse.engineTableError(), 1e-4f);

    // Redo is not available through the mouse helper, so the log is fetched by casting the wave
    // modifier's data to StateModelModificationLogCarrier.
    auto* log =
        dynamic_cast<StateModelModificationLogCarrier&>(*mouse.wave().getModifier().getData()).getLog();
    ASSERT_TRUE(log->redo());
    EXPECT_EQ(mouse.points(), moved);
    EXPECT_EQ(corners(), after);

    // The first undo takes back the drag and the second takes back the selection, after which the
    // controller holds no box.
    ASSERT_TRUE(mouse.undo());
    ASSERT_TRUE(mouse.undo());
    EXPECT_EQ(mouse.control().getSelectionController().getSelection(), nullptr);
}

TEST_F(WaveControlGestureDragSelectionTest, ADragBackToItsStartRecordsNoStep)
{
    auto& box = boxMouse.selectAll();
    auto const grab = box.getBounds().getCentre();
    boxMouse.press(box, grab);
    boxMouse.drag(box, grab);
    boxMouse.drag(box, grab + juce::Point<int>(30, 20));
    boxMouse.drag(box, grab);
    boxMouse.release(box, grab);
    EXPECT_EQ(mouse.points(), start);
    // The single step in the log is the selection; the drag that returned to its start added none.
    EXPECT_EQ(mouse.logSteps(), 1);
}

TEST_F(WaveControlGestureDragSelectionTest, WithoutADrawingAreaTheBoxStays)
{
    auto& box = boxMouse.selectAll();
    auto const grab = box.getBounds().getCentre();
    // Zero width, or a height of 17 at full width, leave no drawing area to drag in.
    for (auto const& size : {juce::Point<int>(0, 179), juce::Point<int>(381, 17)})
    {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        mouse.control().setSize(size.x, size.y);
        boxMouse.press(box, grab);
        boxMouse.drag(box, grab);
        boxMouse.drag(box, grab + juce::Point<int>(30, 20));
        boxMouse.release(box, grab + juce::Point<int>(30, 20));
        EXPECT_EQ(mouse.points(), start);
    }
}
} // namespace wave_control_gesture_drag_selection_test
