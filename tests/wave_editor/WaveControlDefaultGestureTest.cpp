/*
 * Drives a mouse-editing editor over a wave that starts with two hard end points. A click in empty
 * space adds a hard point under the pointer, or a soft one with Ctrl. A double click right after
 * keeps that new point, a triple click deletes it, and a double click on an older point deletes
 * that point. A wave of ten points refuses another point both on the curve and in empty space,
 * showing the status text.
 */
#include "wave_editor/WaveControlDefaultGesture.h"

#include "services/Texts.h"
#include "state/IndexedWaveStateModel.h"
#include "wave_editor/MouseEditingEditor.h"

#include <gtest/gtest.h>

namespace wave_control_default_gesture_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int hard = WavePoint::hard;

class WaveControlDefaultGestureTest : public ::testing::Test
{
protected:
    WaveControlDefaultGestureTest() { mouse.setPoints(start); }

    // Well away from the curve, which runs along the middle.
    juce::Point<int> const empty{100, 30};
    std::vector<WavePoint> const start{{0, 0.0f, hard}, {8192, 0.0f, hard}};
    MouseEditingEditor mouse;
};
} // namespace

TEST_F(WaveControlDefaultGestureTest, AClickInEmptySpaceAddsAHardPointThereAndControlASoftOne)
{
    mouse.move(empty);
    mouse.click(empty);
    ASSERT_EQ(mouse.points().size(), 3u);
    auto const added = mouse.points()[1];
    EXPECT_EQ(added.factor, hard);
    EXPECT_LE(mouse.pixelOf(added).getDistanceFrom(empty), 1);
    EXPECT_EQ(mouse.pointerInControl(), mouse.pixelOf(added)) << "the pointer sits on the new point";
    EXPECT_FALSE(mouse.pointer.cursorHidden);
    EXPECT_LT(mouse.engineTableError(), 1e-4f);

    // A second spot 200 pixels to the right, so its point comes after the first added one at index
    // 2.
    mouse.move({300, 30});
    mouse.click({300, 30}, 50, juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ(mouse.points()[2].factor, soft);
}

TEST_F(WaveControlDefaultGestureTest, ADoubleClickKeepsTheJustAddedPointAndATripleClickDeletesIt)
{
    mouse.move(empty);
    mouse.click(empty);
    auto const added = mouse.pixelOf(mouse.points()[1]);
    mouse.now += 100;
    mouse.doubleClick(added);
    EXPECT_EQ(mouse.points().size(), 3u);
    mouse.now += 100;
    mouse.doubleClick(added, 3);
    EXPECT_EQ(mouse.points(), start);
    // The double click that keeps the point adds no step of its own.
    EXPECT_EQ(mouse.logSteps(), 2) << "the insertion and the deletion";
}

TEST_F(WaveControlDefaultGestureTest, ADoubleClickOnAnOlderPointDeletesIt)
{
    mouse.setPoints({{0, 0.0f, hard}, {4096, 0.5f, soft}, {8192, 0.0f, hard}});
    auto const at = mouse.pixelOf(mouse.points()[1]);
    mouse.move(at);
    mouse.click(at);
    mouse.now += 100;
    mouse.doubleClick(at);
    EXPECT_EQ(mouse.points(), start);
}

TEST_F(WaveControlDefaultGestureTest, TheEleventhPointIsRefusedWithTheStatusText)
{
    std::vector<WavePoint> full;
    // Ten hard points 800 apart, from x 0 to 7200.
    for (int i = 0; i < 10; ++i)
        full.push_back({i * 800, 0.0f, hard});
    mouse.setPoints(full);
    auto const refusal = Texts::getInstance().waveTooManyPoints.format({{"maxPoints", "10"}});

    // Twenty pixels right of the second point on the curve, where hovering offers an insertion
    // candidate, so the refusal comes from the press rather than from a missed hit.
    auto const onCurve = mouse.pointOnCurve(mouse.pixelOf(full[1]).x + 20);
    mouse.move(onCurve);
    ASSERT_TRUE(mouse.control().getPointsController().getCandidate().has_value());
    mouse.press(onCurve);
    EXPECT_EQ(mouse.tip(), refusal);
    // The refused press starts no gesture, so the release changes nothing.
    EXPECT_TRUE(mouse.control().getCurrentGesture().isIdle());
    mouse.release(onCurve);
    EXPECT_EQ(mouse.points(), full);

    mouse.move(empty);
    mouse.click(empty);
    EXPECT_EQ(mouse.tip(), refusal);
    EXPECT_EQ(mouse.points(), full);
}
} // namespace wave_control_default_gesture_test
