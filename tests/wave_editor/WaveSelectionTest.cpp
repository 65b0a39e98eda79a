/*
 * Checks WaveSelection, the box around chosen points in the wave editor, through its
 * WaveSelectionController. It covers which points a drawn band takes and which handles each held
 * key shows. It covers how dragging the box or an edge moves, squeezes, snaps and limits the
 * points, and where the pointer reappears. It also covers how flips and direct corner edits map
 * the points, which clicks clear the box, and how it paints and lets presses fall through. A
 * MouseEditingEditor hosts the wave; SelectionBoxMouse, built on it, selects all points and sends
 * press, drag and release events to the box or a handle. Results are read from the wave's points,
 * its selection data and the simulated pointer position.
 */
#include "wave_editor/WaveSelection.h"

#include "document/WaveSettingsState.h"
#include "state/IndexedWaveStateModel.h"
#include "state/WaveSelectionData.h"
#include "wave_editor/MouseEditingEditor.h"
#include "wave_editor/SelectionBoxMouse.h"
#include "wave_editor/WaveSelectionController.h"

#include <gtest/gtest.h>

#include <optional>

namespace wave_selection_test
{
namespace
{
// Curve factors, carried along through moves and flips so the points can be told apart afterwards.
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;
using Keys = juce::ModifierKeys;

class WaveSelectionTest : public ::testing::Test
{
protected:
    // The controller holds the selection; box() is null whenever no selection was kept.
    WaveSelectionController& controller() const { return mouse.control().getSelectionController(); }
    WaveSelection* box() const { return controller().getSelection(); }

    // A band drawn to these bounds in the wave editor, activated without the glide.
    WaveSelection* band(juce::Rectangle<int> bounds)
    {
        // The drawn box survives activation only if it is large enough and holds a point, so band
        // can return null.
        auto& drawn = controller().createSelection();
        drawn.setBounds(bounds);
        drawn.activateForModel(controller().selectionActive, true, false, nullptr);
        return box();
    }

    // Counts the visible handles among four corners and four edges, so the result lies from 0 to
    // 8.
    int visibleHandles() const
    {
        int count = 0;
        for (int i = 0; i < 4; ++i)
            count += (box()->getHandleCorner(i).handle->isVisible() ? 1 : 0) +
                     (box()->getEdge(i).handle->isVisible() ? 1 : 0);
        return count;
    }

    // The editor's tick reads the new mouse.keys, so handle visibility reflects them before the
    // next count.
    void holdKeys(Keys keys)
    {
        mouse.keys = keys;
        mouse.editor.tick();
    }

    // mouse must be declared first, because boxMouse is built on it.
    MouseEditingEditor mouse;
    SelectionBoxMouse boxMouse{mouse};
};
} // namespace

TEST_F(WaveSelectionTest, ABandTakesThePointsInsideItsBoundsAndIsAbandonedWhenTooSmallOrEmpty)
{
    mouse.setPoints({{0, 0.0f, hard}, {2048, 0.5f, soft}, {8192, 0.0f, hard}});
    auto const pixel = mouse.pixelOf({2048, 0.5f, soft});
    // With the point at pixel (95, 49), each case puts it one pixel inside or outside a band's
    // edge.
    ASSERT_EQ(pixel, juce::Point<int>(95, 49));
    struct Case
    {
        juce::Rectangle<int> bounds;
        bool kept;
    };
    // The bounds act half-open. The left and top edge pixels count as inside; x plus width and y
    // plus height do not, so 85 plus 10 equals 95 and misses the point. A 9 by 9 band is dropped
    // even over the point, while 10 by 9 is kept.
    for (auto const& c : {Case{{91, 45, 9, 9}, false},   // no larger than a hovered handle
                          Case{{91, 45, 10, 9}, true},   // one pixel wider
                          Case{{85, 45, 10, 10}, false}, // the point on the right edge pixel
                          Case{{95, 45, 10, 10}, true},  // on the left edge pixel
                          Case{{90, 39, 10, 10}, false}, // on the bottom edge pixel
                          Case{{90, 49, 10, 10}, true}}) // on the top edge pixel
    {
        SCOPED_TRACE(c.bounds.toString());
        auto* selection = band(c.bounds);
        ASSERT_EQ(selection != nullptr, c.kept);
        EXPECT_EQ(controller().selectionActive.getValue(), c.kept);
        if (c.kept)
        {
            auto const& data = *mouse.wave().getData()->selection;
            ASSERT_EQ(data.points.size(), 1u);
            EXPECT_EQ(*data.points[0], (WavePoint{2048, 0.5f, soft}));
            // Each kept band is cleared so the next case starts with no selection.
            controller().clearSelection();
        }
    }
}

TEST_F(WaveSelectionTest, HandlesFollowTheHeldKeysAndWhatTheSelectionCanDo)
{
    struct Case
    {
        std::vector<WavePoint> points;
        std::array<int, 4> shown; // no key, Option, Control, both
    };
    auto const three = std::vector<WavePoint>{{1000, 0.5f, soft}, {2000, -0.5f, soft}, {3000, 0.0f, soft}};
    auto const two = std::vector<WavePoint>{{1000, 0.5f, soft}, {3000, -0.5f, soft}};
    auto const single = std::vector<WavePoint>{{1000, 0.5f, soft}};
    auto const oneTime = std::vector<WavePoint>{{1000, 0.5f, soft}, {1000, -0.5f, soft}};
    auto const oneValue = std::vector<WavePoint>{{1000, 0.5f, soft}, {3000, 0.5f, soft}};
    // Entries follow the keys order: none, Option, Control, both. Three points differing in time
    // and value show all eight handles under every key, and two such points lose them all under
    // Control. A lone point shows none. Points sharing one time or one value show two, and the
    // shared-time pair also loses them under Control.
    for (auto const& c : {Case{three, {8, 8, 8, 8}}, Case{two, {8, 8, 0, 0}}, Case{single, {0, 0, 0, 0}},
                          Case{oneTime, {2, 2, 0, 0}}, Case{oneValue, {2, 2, 2, 2}}})
    {
        SCOPED_TRACE(testing::PrintToString(c.points.size()) + " points, first shown " +
                     std::to_string(c.shown[0]));
        // Keys are released before selecting, so each case starts with no key held.
        holdKeys({});
        mouse.setPoints(c.points);
        boxMouse.selectAll();
        ASSERT_NE(box(), nullptr);
        std::array<Keys, 4> const keys{Keys{}, Keys(Keys::altModifier), Keys(Keys::ctrlModifier),
                                       Keys(Keys::altModifier | Keys::ctrlModifier)};
        for (size_t i = 0; i < keys.size(); ++i)
        {
            holdKeys(keys[i]);
            EXPECT_EQ(visibleHandles(), c.shown[i]) << "keys " << i;
        }
    }
}

TEST_F(WaveSelectionTest, ABoxDraggedIntoTheLimitStopsWholeAndHoldsThePointerBack)
{
    mouse.setPoints({{1000, 0.5f, soft}, {2000, -0.5f, medium}, {3000, 0.0f, hard}});
    // selectAll returns the box around every point, which the drag events then target.
    auto& selection = boxMouse.selectAll();
    auto const grab = selection.getBounds().getCentre();
    boxMouse.press(selection, grab);
    boxMouse.drag(selection, grab);
    // 100 pixels being 2150 units gives about 21.5 units per pixel. The first point at 1000 can
    // only reach 0, so every point moves 1000 left and the box stops whole rather than squeezing.
    boxMouse.drag(selection, grab - juce::Point<int>(100, 0)); // 2150 units left; room for 1000
    EXPECT_EQ(mouse.points(),
              (std::vector<WavePoint>{{0, 0.5f, soft}, {1000, -0.5f, medium}, {2000, 0.0f, hard}}));
    // The 1150 units the box could not follow are 53 pixels.
    auto const held = mouse.control().localPointToGlobal(grab - juce::Point<int>(100 - 53, 0)).toFloat();
    // The pointer stays where the box could follow, 47 pixels left of the grab rather than 100.
    EXPECT_EQ(mouse.pointer.position, held);
    boxMouse.release(selection, grab - juce::Point<int>(100, 0));
    // Shown again on the place of the box it grabbed, which moved 47 pixels left.
    EXPECT_EQ(mouse.pointer.position,
              mouse.control().localPointToGlobal(grab - juce::Point<int>(47, 0)).toFloat());
}

TEST_F(WaveSelectionTest, AtADesktopScaleTheDraggedBoxShowsThePointerAgainOnThePlaceItGrabbed)
{
    // The pointer's screen positions, like the components', are in the desktop's scaled coordinates.
    struct ScopedDesktopScale
    {
        // The destructor restores scale 1 even when a failed ASSERT returns early, so later tests
        // run unscaled.
        explicit ScopedDesktopScale(float scale) { juce::Desktop::getInstance().setGlobalScaleFactor(scale); }
        ~ScopedDesktopScale() { juce::Desktop::getInstance().setGlobalScaleFactor(1.0f); }
    } const scale{1.5f};
    mouse.setPoints({{1000, 0.5f, soft}, {2000, -0.5f, medium}, {3000, 0.0f, hard}});
    auto& selection = boxMouse.selectAll();
    auto const grab = selection.getBounds().getCentre();
    // The box's x before the drag, to measure how far it actually moved.
    auto const left = selection.getX();
    boxMouse.press(selection, grab);
    boxMouse.drag(selection, grab);
    boxMouse.drag(selection, grab + juce::Point<int>(40, 0));
    boxMouse.release(selection, grab + juce::Point<int>(40, 0));

    auto const moved = juce::Point<int>(selection.getX() - left, 0);
    // The box must have followed most of the 40 pixels, so the final check cannot pass on a box
    // that stayed put.
    ASSERT_GT(moved.x, 30);
    EXPECT_EQ(mouse.pointer.position, mouse.control().localPointToGlobal(grab + moved).toFloat());
}

TEST_F(WaveSelectionTest, OptionOnTheRightEdgeMovesBothVerticalEdgesOppositely)
{
    mouse.setPoints({{2000, 0.5f, soft}, {3000, 0.0f, soft}, {4000, -0.5f, soft}});
    auto& selection = boxMouse.selectAll();
    // Edge 1 is the right edge; with Option held, its drag is mirrored onto the left edge about
    // the box's centre time 3000.
    auto& handle = *selection.getEdge(1).handle;
    auto const grab = boxMouse.centreOf(handle);
    boxMouse.press(handle, grab, Keys(Keys::altModifier));
    boxMouse.drag(handle, grab);
    boxMouse.drag(handle, grab + juce::Point<int>(5, 0)); // 5 pixels are 107 units
    // The outer points move 107 units away from 3000 on both sides, while the centre point stays.
    EXPECT_EQ(mouse.points(),
              (std::vector<WavePoint>{{1893, 0.5f, soft}, {3000, 0.0f, soft}, {4107, -0.5f, soft}}));
    // Neither edge passes the centre the box had when the drag began.
    boxMouse.drag(handle, grab - juce::Point<int>(100, 0));
    for (auto const& point : mouse.points())
        EXPECT_EQ(point.x, 3000);
    boxMouse.release(handle, grab);
}

TEST_F(WaveSelectionTest, SnappingFollowsShiftAgainstTheSnapSetting)
{
    // The start times and values lie off the 128-unit and 0.25 grids, so any snapping shows in the
    // results.
    std::vector<WavePoint> const start{{1010, 0.3f, soft}, {2030, 0.0f, soft}, {3050, -0.3f, soft}};
    struct Case
    {
        bool snapSetting;
        Keys keys;
        std::vector<WavePoint> expected;
    };
    // One pixel is 21 units, less than half a cell of 128: snapped, the box only lands on the grid.
    std::vector<WavePoint> const snapped{{1024, 0.25f, soft}, {2048, 0.0f, soft}, {3072, -0.25f, soft}};
    std::vector<WavePoint> const moved{{1031, 0.3f, soft}, {2051, 0.0f, soft}, {3071, -0.3f, soft}};
    // Snapping applies when the snap setting and Shift differ: setting on without Shift, or off
    // with Shift. Unsnapped, each point moves by one pixel's 21 units; snapped, times land on
    // 1024, 2048 and 3072 and values on steps of 0.25.
    for (auto const& c : {Case{true, {}, snapped}, Case{true, Keys(Keys::shiftModifier), moved},
                          Case{false, {}, moved}, Case{false, Keys(Keys::shiftModifier), snapped}})
    {
        SCOPED_TRACE(std::to_string(c.snapSetting) + " " + std::to_string(c.keys.isShiftDown()));
        mouse.settings().isSnapped.getModifier().setValue(c.snapSetting, StateUpdateContext{});
        mouse.setPoints(start);
        auto& selection = boxMouse.selectAll();
        auto const grab = selection.getBounds().getCentre();
        boxMouse.press(selection, grab, c.keys);
        boxMouse.drag(selection, grab);
        boxMouse.drag(selection, grab + juce::Point<int>(1, 0));
        boxMouse.release(selection, grab + juce::Point<int>(1, 0));
        auto points = mouse.points();
        for (size_t i = 0; i < points.size(); ++i)
        {
            EXPECT_EQ(points[i].x, c.expected[i].x) << i;
            // Values are compared within a tolerance because they pass through float mapping.
            EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-6f) << i;
        }
    }
}

TEST_F(WaveSelectionTest, SqueezingToNoWidthAndBackRestoresThePoints)
{
    std::vector<WavePoint> const start{{1000, 0.5f, soft}, {2000, -0.5f, medium}, {3000, 0.0f, hard}};
    mouse.setPoints(start);
    auto& selection = boxMouse.selectAll();
    auto& topLeft = *selection.getHandleCorner(0).handle;
    auto const grab = boxMouse.centreOf(topLeft);
    // Corner 0 is the top-left handle; dragging it 200 pixels right takes the left side past the
    // right, and every point piles onto 3000.
    boxMouse.press(topLeft, grab);
    boxMouse.drag(topLeft, grab);
    boxMouse.drag(topLeft, grab + juce::Point<int>(200, 0));
    for (auto const& point : mouse.points())
        EXPECT_EQ(point.x, 3000);
    // Back at the grab point the exact start returns, times, values and factors alike, so the
    // collapse did not lose the points while the drag lasted.
    boxMouse.drag(topLeft, grab);
    boxMouse.release(topLeft, grab);
    EXPECT_EQ(mouse.points(), start);
}

TEST_F(WaveSelectionTest, FlipsMirrorThePointsInsideTheBox)
{
    mouse.setPoints({{100, 0.5f, hard}, {300, -0.5f, soft}});
    // The horizontal flip mirrors times within the box from 100 to 300, so the two points swap
    // times and the list re-sorts by time; the vertical flip then mirrors values, here about 0.
    boxMouse.selectAll().flipHorizontal();
    EXPECT_EQ(mouse.points(), (std::vector<WavePoint>{{100, -0.5f, soft}, {300, 0.5f, hard}}));
    box()->flipVertical();
    EXPECT_EQ(mouse.points(), (std::vector<WavePoint>{{100, 0.5f, soft}, {300, -0.5f, hard}}));
    EXPECT_EQ(mouse.logSteps(), 3); // the selection and each flip
}

TEST_F(WaveSelectionTest, MappedTimesTruncateAndEqualTimesKeepTheirOrder)
{
    mouse.setPoints({{0, 0.0f, soft}, {100, 0.5f, medium}, {200, -0.5f, hard}, {1000, 0.0f, soft}});
    boxMouse.selectAll().performModificationForSelectedPoints(
        [](WaveSelectionData& data)
        {
            // With the x of corners 1 and 2 at 1009, time 100 maps to 100 times 1009 over 1000,
            // which is 100.9, and is truncated to 100.
            data.corners[1].x = 1009.0f;
            data.corners[2].x = 1009.0f;
        });
    auto points = mouse.points();
    EXPECT_EQ(points[1].x, 100); // 100.9
    // Squeezed to one time, the points keep the order they had when selected.
    box()->performModificationForSelectedPoints(
        [](WaveSelectionData& data)
        {
            // Every corner at 500 maps all four times to 500; the order is checked through the
            // factors medium, hard and soft in the last three places.
            for (auto& corner : data.corners)
                corner.x = 500.0f;
        });
    points = mouse.points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1].factor, medium);
    EXPECT_EQ(points[2].factor, hard);
    EXPECT_EQ(points[3].factor, soft);
}

TEST_F(WaveSelectionTest, AStillClickClearsTheSelectionOnlyWithShiftOptionOrADoubleClick)
{
    mouse.setPoints({{1000, 0.5f, soft}, {2000, -0.5f, soft}, {3000, 0.0f, soft}});
    struct Case
    {
        Keys keys;
        int clicks;
        bool clears;
    };
    // Only Shift, Option or a second click clear the selection; a plain single still click keeps
    // it.
    for (auto const& c : {Case{{}, 1, false}, Case{Keys(Keys::shiftModifier), 1, true},
                          Case{Keys(Keys::altModifier), 1, true}, Case{{}, 2, true}})
    {
        // Selected anew in each case, since a clearing case leaves no box behind.
        auto& selection = boxMouse.selectAll();
        auto const grab = selection.getBounds().getCentre();
        boxMouse.press(selection, grab, c.keys, c.clicks);
        boxMouse.release(selection, grab);
        EXPECT_EQ(box() == nullptr, c.clears) << c.keys.getRawFlags() << " " << c.clicks;
        // Clearing removes the wave's selection data as well as the box.
        EXPECT_EQ(mouse.wave().getData()->selection == nullptr, c.clears);
    }
}

TEST_F(WaveSelectionTest, ASecondaryPressOpensTheWaveMenuAndStartsNoDrag)
{
    mouse.setPoints({{1000, 0.5f, soft}, {3000, -0.5f, soft}});
    auto& selection = boxMouse.selectAll();
    std::optional<juce::Point<int>> menuAt;
    mouse.control().onWaveMenu = [&menuAt](juce::Point<int> screen) { menuAt = screen; };
    auto const grab = selection.getBounds().getCentre();
    // A right-button press goes to onWaveMenu with the grab point in global coordinates, and no
    // drag begins.
    boxMouse.press(selection, grab, Keys(Keys::rightButtonModifier));
    ASSERT_TRUE(menuAt.has_value());
    EXPECT_EQ(*menuAt, mouse.control().localPointToGlobal(grab));
    EXPECT_FALSE(selection.isDragging());
}

TEST_F(WaveSelectionTest, PressesBetweenOutlineAndHandlesFallThrough)
{
    mouse.setPoints({{1000, 0.5f, soft}, {3000, -0.5f, soft}});
    auto& selection = boxMouse.selectAll();
    // Padding 8 and handles of 9: the outline runs 8 pixels outside the points, the handle squares
    // reach 4 beyond it.
    // Where JUCE delivers a press on the wave editor at a point of the box.
    auto const receiver = [&](juce::Point<int> inBox)
    { return mouse.control().getComponentAt(selection.getPosition() + inBox); };
    // The top-left handle's centre in box coordinates anchors the three probes.
    auto const topLeft = selection.getHandleCorner(0).centre.roundToInt();
    EXPECT_EQ(receiver(topLeft + juce::Point<int>(10, 10)), &selection); // inside the outline
    EXPECT_EQ(receiver(topLeft - juce::Point<int>(3, 3)),
              selection.getHandleCorner(0).handle);                            // the corner handle
    // 3 pixels above the outline and 20 right of the corner is beyond the 4-pixel reach of the
    // corner handle's square, and outside the outline, so the wave editor gets the press.
    EXPECT_EQ(receiver(topLeft + juce::Point<int>(20, -3)), &mouse.control()); // between the handles
}

TEST_F(WaveSelectionTest, ThePaintedBoxShowsItsFillOutlineAndHandles)
{
    mouse.setPoints({{1000, 0.5f, soft}, {3000, -0.5f, soft}});
    auto& selection = boxMouse.selectAll();
    // Painting at scale 2 as well checks that fill, handles and outline stay where they belong
    // under a scaling transform.
    for (float const scale : {1.0f, 2.0f})
    {
        SCOPED_TRACE(scale);
        // The image is the box's size times the scale and starts transparent; at() scales each box
        // point the same way before reading a pixel.
        juce::Image image(juce::Image::ARGB, juce::roundToInt(selection.getWidth() * scale),
                          juce::roundToInt(selection.getHeight() * scale), true);
        {
            juce::Graphics g(image);
            g.addTransform(juce::AffineTransform::scale(scale));
            selection.paintEntireComponent(g, false);
        }
        auto const at = [&](juce::Point<float> point)
        { return image.getPixelAt(juce::roundToInt(point.x * scale), juce::roundToInt(point.y * scale)); };
        auto const topLeft = selection.getHandleCorner(0).centre;
        auto const bottomRight = selection.getHandleCorner(2).centre;
        EXPECT_EQ(at((topLeft + bottomRight) / 2.0f).getAlpha(), 0x1F); // "FILL"
        EXPECT_EQ(at(topLeft), juce::Colours::white);                   // a handle's "HANDLE_FILL"
        // "OUTLINE", smoothed over the pixels the line touches.
        EXPECT_GT(at(selection.getEdge(0).centre + juce::Point<float>(20.0f, 0.0f)).getAlpha(), 0x60);
        EXPECT_EQ(at({0.0f, 0.0f}).getAlpha(), 0); // outside the outline
    }
}
} // namespace wave_selection_test
