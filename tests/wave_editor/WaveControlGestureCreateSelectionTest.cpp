/*
 * Tests the rubber-band gesture of a mouse-editing editor over six points. A press in empty space,
 * held past the band's delay and then dragged, draws a band that is clamped to the active area; on
 * release it glides into a box around the points it covers, recorded as one undoable step. A band
 * drawn right after a click removed a box shares that removal's step, and a click in empty space
 * removes the selection as a step of its own.
 */
#include "wave_editor/WaveControlGestureCreateSelection.h"

#include "state/IndexedWaveStateModel.h"
#include "state/WaveSelectionData.h"
#include "ui/support/PostedMessages.h"
#include "wave_editor/MouseEditingEditor.h"
#include "wave_editor/WaveSelection.h"
#include "wave_editor/WaveSelectionController.h"

#include <gtest/gtest.h>

namespace wave_control_gesture_create_selection_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int hard = WavePoint::hard;

class WaveControlGestureCreateSelectionTest : public ::testing::Test
{
protected:
    WaveControlGestureCreateSelectionTest() { mouse.setPoints(start); }

    WaveSelectionController& controller() const { return mouse.control().getSelectionController(); }

    // Press in empty space, hold past the rubber band's delay, drag to the end and release.
    void rubberBand(juce::Point<int> from, juce::Point<int> to)
    {
        mouse.press(from);
        mouse.now += 201;
        mouse.drag(to);
        mouse.release(to);
    }

    // Ends the box's glide at once.
    void endGlide() const
    {
        // Passing true moves the box to its final bounds at once; the posted messages then end the
        // creating state.
        juce::Desktop::getInstance().getAnimator().cancelAnimation(controller().getSelection(), true);
        runPostedMessages();
    }

    // The band from (60, 20) to (200, 160) covers the points at x 2000, 3000 and 4000; the band
    // from 250 to 300 covers only the point at x 6000.
    std::vector<WavePoint> const start{{0, 0.0f, hard},    {2000, 0.5f, soft},  {3000, -0.5f, soft},
                                       {4000, 0.2f, soft}, {6000, -0.2f, soft}, {8192, 0.0f, hard}};
    MouseEditingEditor mouse;
};
} // namespace

TEST_F(WaveControlGestureCreateSelectionTest, ARubberBandSelectsThePointsItCoversAsOneStep)
{
    rubberBand({60, 20}, {200, 160});
    auto* box = controller().getSelection();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isCreating()); // gliding from the band to the box around the points
    endGlide();
    EXPECT_FALSE(box->isCreating());
    EXPECT_TRUE(box->areHandlesShown());
    EXPECT_TRUE(controller().selectionActive.getValue());
    auto const& data = *mouse.wave().getData()->selection;
    ASSERT_EQ(data.points.size(), 3u);
    EXPECT_EQ(*data.points[0], start[1]);
    EXPECT_EQ(*data.points[2], start[3]);
    // Once the glide has ended, the box sits exactly on the bounds it computes from its points.
    EXPECT_EQ(box->getBounds(), box->computeBounds());
    EXPECT_EQ(mouse.logSteps(), 1);

    // One undo removes both the box and the active flag.
    ASSERT_TRUE(mouse.undo());
    EXPECT_EQ(controller().getSelection(), nullptr);
    EXPECT_FALSE(controller().selectionActive.getValue());
}

TEST_F(WaveControlGestureCreateSelectionTest, ABandStaysInsideTheActiveArea)
{
    mouse.press({60, 20});
    mouse.now += 201;
    mouse.drag({-50, 500});
    auto const band = controller().getSelection()->getBounds();
    // Spanned by press and pointer, limited to the component, grown by half the padding of 8.
    EXPECT_EQ(band, juce::Rectangle<int>(-4, 16, 68, 179 - 20 + 8));
    mouse.release({-50, 500});
}

TEST_F(WaveControlGestureCreateSelectionTest, ABandAfterCancellingASelectionReplacesItInOneStep)
{
    rubberBand({60, 20}, {200, 160});
    endGlide();
    // A press in empty space removes the box; the band drawn from it continues that step.
    rubberBand({250, 20}, {300, 160});
    endGlide();
    auto const& data = *mouse.wave().getData()->selection;
    ASSERT_EQ(data.points.size(), 1u);
    EXPECT_EQ(*data.points[0], start[4]);
    // Two steps: the first band, then the removal and the second band together.
    EXPECT_EQ(mouse.logSteps(), 2);

    // Undoing the second step brings back the first selection, with its three points and its box.
    ASSERT_TRUE(mouse.undo());
    ASSERT_NE(mouse.wave().getData()->selection, nullptr);
    EXPECT_EQ(mouse.wave().getData()->selection->points.size(), 3u);
    ASSERT_NE(controller().getSelection(), nullptr);
}

TEST_F(WaveControlGestureCreateSelectionTest, APressInEmptySpaceRemovesTheSelection)
{
    rubberBand({60, 20}, {200, 160});
    endGlide();
    mouse.click({300, 20});
    EXPECT_EQ(controller().getSelection(), nullptr);
    EXPECT_EQ(mouse.wave().getData()->selection, nullptr);
    // The first band is one step and the removal by the click another, and the points themselves
    // are unchanged.
    EXPECT_EQ(mouse.logSteps(), 2);
    EXPECT_EQ(mouse.points(), start);
}
} // namespace wave_control_gesture_create_selection_test
