/*
 * Tests WaveControl's painting and mouse handling on wave 3 of a real plugin instance.
 * WaveControlTest gives each handle and curve attribute its own colour, so a single sampled pixel
 * shows which attribute painted it. It also paints single handles enlarged so that each ring can
 * be sampled. WaveControlMouseTest drives the control through MouseEditingEditor to check gesture
 * choice, rubber bands, aborts, the pen, menus, hover and crosshairs.
 */
#include "wave_editor/WaveControl.h"
#include "wave_editor/PenProvider.h"

#include "document/PluginState.h"
#include "shell/IntEvent.h"
#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/services/BufferedImageHandler.h"
#include "ui/style/Attributes.h"
#include "wave_editor/MouseEditingEditor.h"
#include "wave_editor/WaveControlGestureCreateSelection.h"

#include <gtest/gtest.h>

#include <optional>

namespace wave_control_test
{
namespace
{
namespace Marks = Attributes::WaveControl;
namespace Curve = Attributes::WaveCurve;
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;

// These colours are all different, so an equal pixel identifies the attribute that painted it.
juce::Colour const point1{0xFF100000};
juce::Colour const point2{0xFF200000};
juce::Colour const point3{0xFF300000};
juce::Colour const contour{0xFF000040};
juce::Colour const selection{0xFF00A000};
juce::Colour const selectionBypass{0xFF00B000};
juce::Colour const clicked{0xFF00C000};
juce::Colour const clickedBypass{0xFF00D000};
juce::Colour const wave{0xFFFF0000};
juce::Colour const waveBypassed{0xFF00FF00};
juce::Colour const crosshairs{0xFF0000E0};

class WaveControlTest : public ::testing::Test
{
protected:
    WaveControlTest()
    {
        control.setVariants({AttributeList{{Marks::CURVE_HANDLE_POINT_1, point1},
                                           {Marks::CURVE_HANDLE_POINT_2, point2},
                                           {Marks::CURVE_HANDLE_POINT_3, point3},
                                           {Marks::CURVE_HANDLE_POINT_CONTOUR, contour},
                                           {Marks::CURVE_HANDLE_SELECTION, selection},
                                           {Marks::CURVE_HANDLE_SELECTION_BYPASS, selectionBypass},
                                           {Marks::CURVE_HANDLE_SELECTION_CLICKED, clicked},
                                           {Marks::CURVE_HANDLE_SELECTION_CLICKED_BYPASS, clickedBypass}}});
        control.getCurve().setVariants(
            {AttributeList{{Curve::WAVE_NO_PHASE, wave}, {Curve::WAVE_NO_PHASE_BYPASSED, waveBypassed}}});
        // At 381 x 179 the tests below work out rows and columns from this size.
        control.setBounds(0, 0, 381, 179);
    }

    PluginState& document() const { return ui.instance.uiDocument(); }

    void setPoints(std::vector<WavePoint> const& points)
    {
        WaveStateModel::Data::createFrom(model, points, StateUpdateContext{});
    }

    // The colours at the given distances right of a handle's centre, the handle painted alone at four times
    // its size, so that each sample lies inside one ring.
    std::vector<juce::Colour> handle(int factor, bool hovered, bool highlighted,
                                     std::vector<float> const& radii)
    {
        // The image is large enough for a handle painted at four times its size around pixel 82,
        // which is 4 x 20.5.
        juce::Image image(juce::Image::ARGB, 170, 170, true, juce::SoftwareImageType());
        {
            juce::Graphics g(image);
            g.addTransform(juce::AffineTransform::scale(4.0f));
            control.paintPointHandle(g, {20.5f, 20.5f}, factor, hovered, highlighted);
        }
        std::vector<juce::Colour> colours;
        for (float radius : radii)
            colours.push_back(image.getPixelAt(82 + std::max(0, static_cast<int>(4.0f * radius - 0.5f)), 82));
        return colours;
    }

    UiDomainInstance ui;
    IndexedWaveStateModel& model = document().waves[Defs::WaveId::Wave3];
    PenProvider pens;
    WaveControl control{ui.services(), model, document().waveSettings, pens, false, nullptr};
};
} // namespace

// Given a next-wave provider, the curve no longer wraps around: it runs from the last point into the next
// wave's value at the end of the loop.
TEST_F(WaveControlTest, WithANextWaveProviderTheCurveRunsIntoTheNextWavesValue)
{
    struct NextWave : NextWaveYProvider
    {
        float getNextValue() const override { return -1.0f; }
    };
    // A second control on the same wave, given a provider that says the next wave starts at -1.
    WaveControl running{ui.services(), model, document().waveSettings,
                        pens,          false, std::make_unique<NextWave>()};
    running.getCurve().setVariants({AttributeList{{Curve::WAVE_NO_PHASE, wave}}});
    running.setBounds(control.getBounds());
    setPoints({{0, 0.5f, hard}, {4096, 0.5f, hard}});

    // Drawing area 381 x 157 from row 11: a value v is drawn at row 89.5 - 78 v.
    auto const rowOf = [](float value) { return juce::roundToInt(89.5f - 78.0f * value); };
    // The path is rebuilt before painting, and any of three rows around the expected one counts as
    // a hit.
    auto const painted = [&](WaveControl& shown, int column, float value)
    {
        shown.getCurve().updatePath();
        auto const image = PaintedImage::of(shown.getCurve());
        for (int row = rowOf(value) - 1; row <= rowOf(value) + 1; ++row)
            if (image.getPixelAt(column, row) == wave)
                return true;
        return false;
    };
    // Column 360 is wave position 7740: straight from 0.5 at 4096 down towards -1 at 8192.
    float const falling = 0.5f - 1.5f * (7740.0f - 4096.0f) / 4096.0f;
    EXPECT_TRUE(painted(running, 100, 0.5f));
    EXPECT_TRUE(painted(running, 360, falling));
    // The default control has no provider, so from the last point it returns to the first point's
    // 0.5 and stays flat.
    EXPECT_TRUE(painted(control, 360, 0.5f)) << "without one it wraps around to the first point";
}

TEST_F(WaveControlTest, HandlesAreDrawnByFactorHoverAndHighlight)
{
    // A default colour stands for a sample where nothing is painted.
    juce::Colour const none;
    struct Case
    {
        int factor;
        bool hovered;
        bool highlighted;
        std::vector<float> radii;
        std::vector<juce::Colour> colours;
    };
    // A soft handle is a ring with contour edges and an empty centre. Medium and hard handles are
    // filled disks of their own colour, hard being the larger. Hovering adds an outer selection
    // ring, and highlighting widens it in the clicked colour. A factor of 4 draws nothing, even
    // when hovered.
    for (auto const& c : {
             Case{soft, false, false, {0, 1.5f, 2.5f, 3.5f, 6}, {none, contour, point1, contour, none}},
             Case{soft, true, false, {0, 2.5f, 6}, {none, point1, selection}},
             Case{soft, true, true, {0, 2.5f, 6, 7.6f}, {none, point1, clicked, none}},
             Case{medium, false, false, {0, 4, 7}, {point2, contour, none}},
             Case{medium, true, false, {0, 4, 7}, {point2, contour, selection}},
             Case{medium, true, true, {0, 7, 8}, {point2, clicked, none}},
             Case{hard, false, false, {0, 5, 8}, {point3, contour, none}},
             Case{hard, true, false, {0, 5, 8}, {point3, contour, selection}},
             Case{hard, true, true, {0, 8, 9}, {point3, clicked, none}},
             Case{4, true, false, {0, 5}, {none, none}},
         })
    {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.hovered << " " << c.highlighted);
        EXPECT_EQ(handle(c.factor, c.hovered, c.highlighted, c.radii), c.colours);
    }
}

TEST_F(WaveControlTest, EventsThreeAndFourSwitchTheBypassedColoursOfCurveAndHandles)
{
    // A single hard point at 1.0 gives a flat curve, so any column shows the curve on the row of
    // value 1.
    setPoints({{0, 1.0f, hard}});
    control.getCurve().updatePath();
    auto const curveRow = control.getGuiUtil().positionOf(0, 1.0f).toInt().y;
    auto const paintedCurve = [&] { return PaintedImage::of(control).getPixelAt(200, curveRow); };
    EXPECT_EQ(paintedCurve(), wave);

    // Event resourcesReleased switches the control to bypassed, and both the curve and the handle
    // rings change to their bypass colours.
    control.handleEvent(IntEvent(WaveControl::resourcesReleased, 0));
    EXPECT_TRUE(control.isBypassed());
    EXPECT_EQ(paintedCurve(), waveBypassed);
    EXPECT_EQ(handle(hard, true, false, {8.0f}), std::vector{selectionBypass});
    EXPECT_EQ(handle(hard, true, true, {8.0f}), std::vector{clickedBypass});

    // Event preparedToPlay switches the normal colours back on.
    control.handleEvent(IntEvent(WaveControl::preparedToPlay, 0));
    EXPECT_FALSE(control.isBypassed());
    EXPECT_EQ(paintedCurve(), wave);
    EXPECT_EQ(handle(hard, true, false, {8.0f}), std::vector{selection});
}

TEST_F(WaveControlTest, HandlesShowOnlyWhileEnabledAndThePenIsAway)
{
    setPoints({{2048, 0.0f, hard}});
    auto const centre = control.getGuiUtil().positionOf(2048, 0.0f).toInt();
    auto const handleShown = [&]
    { return PaintedImage::of(control).getPixelAt(centre.x, centre.y) == point3; };
    EXPECT_TRUE(handleShown());

    control.setEnabled(false);
    EXPECT_FALSE(handleShown());
    control.setEnabled(true);

    // Edit mode 1 turns the pen on, which hides the handles while no modifier is held.
    document().waveSettings.editMode.getModifier().setValue(1, StateUpdateContext{});
    EXPECT_FALSE(handleShown());
    EXPECT_TRUE(control.isPenActive({}));
    // With Shift held the pen is inactive.
    EXPECT_FALSE(control.isPenActive(juce::ModifierKeys::shiftModifier));
}

TEST_F(WaveControlTest, LayersFollowTheInsets)
{
    // The insets are top 8, left 3, bottom 8 and right 5. The drawing area is then 381 - 3 - 5 =
    // 373 wide and 179 - 8 - 8 = 163 high, starting at (3, 8).
    control.getGuiUtil().insets = {8, 3, 8, 5};
    control.setBounds(0, 0, 381, 179);
    control.resized();

    // The grid takes the vertical insets into its bounds and keeps the horizontal ones as its own
    // insets, while the curve covers the whole control.
    EXPECT_EQ(control.getGrid().getBounds(), juce::Rectangle<int>(0, 8, 381, 164));
    EXPECT_EQ(control.getGrid().getInsets(), juce::BorderSize<int>(0, 3, 0, 5));
    EXPECT_EQ(control.getCurve().getBounds(), juce::Rectangle<int>(0, 0, 381, 179));
    EXPECT_EQ(control.getGuiUtil().getDrawingArea(), juce::Rectangle<int>(3, 8, 373, 163));
}

TEST_F(WaveControlTest, TheHitTestFollowsWhereTheControlTakesClicks)
{
    // Active insets of 10 at top and bottom accept rows 10 through 168: row 9 and row 169 = 179 -
    // 10 are refused.
    control.getGuiUtil().activeInsets = {10, 0, 10, 0};
    EXPECT_TRUE(control.hitTest(5, 10));
    EXPECT_FALSE(control.hitTest(5, 9));
    EXPECT_FALSE(control.hitTest(5, 169));

    // Once the control itself stops taking clicks, only a visible child under the point can make
    // the hit test pass.
    control.setInterceptsMouseClicks(false, true);
    EXPECT_FALSE(control.hitTest(5, 50)) << "grid and curve ignore clicks";
    juce::Component child;
    child.setBounds(0, 40, 20, 20);
    control.addAndMakeVisible(child);
    EXPECT_TRUE(control.hitTest(5, 50)) << "a child that takes clicks";
    EXPECT_FALSE(control.hitTest(25, 50));
    child.setVisible(false);
    EXPECT_FALSE(control.hitTest(5, 50));
    control.removeChildComponent(&child);

    // With children excluded as well, nothing is hit.
    control.setInterceptsMouseClicks(false, false);
    EXPECT_FALSE(control.hitTest(5, 50));
}

TEST_F(WaveControlTest, AChangeFromElsewhereEndsAnyGesture)
{
    struct Case
    {
        std::uint8_t reason;
        std::uint8_t subKind;
        bool elsewhere;
    };
    // A user-tree update with sub-kind 0 counts as the control's own change. Sub-kind 3, the audio
    // tree and a forced update count as changes from elsewhere.
    for (auto const& c :
         {Case{StateUpdateContext::userTree, 0, false}, Case{StateUpdateContext::userTree, 3, true},
          Case{StateUpdateContext::audioTree, 0, true}, Case{StateUpdateContext::forced, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << int{c.reason} << " " << int{c.subKind});
        // A fresh control is made for each case, so an abort from the previous case cannot carry
        // over.
        WaveControl fresh{ui.services(), model, document().waveSettings, pens, false, nullptr};
        StateUpdateContext context;
        context.setReason(c.reason);
        context.setSubKind(c.subKind);
        WaveStateModel::Data::createFrom(model, {{0, 0.5f, hard}}, context);
        EXPECT_EQ(fresh.isGestureAborted(), c.elsewhere);
    }
}

TEST_F(WaveControlTest, TheControlAndItsGridAreDrawnThroughTheImageBuffer)
{
    auto& buffered = ui.services().getService<BufferedImageHandler>(ServiceDomain::ui);
    EXPECT_TRUE(buffered.isRegistered(&control));
    EXPECT_TRUE(buffered.isRegistered(&control.getGrid()));
}

namespace
{
class WaveControlMouseTest : public ::testing::Test
{
protected:
    WaveControlMouseTest() { mouse.setPoints(start); }

    WaveControl& control() const { return mouse.control(); }
    // A rubber band is recognised by the type of the current gesture.
    bool isRubberBand() const
    {
        return dynamic_cast<WaveControlGestureCreateSelection*>(&control().getCurrentGesture()) != nullptr;
    }

    std::vector<WavePoint> const start{{0, 0.0f, hard}, {4096, 0.5f, soft}, {8192, 0.0f, hard}};
    MouseEditingEditor mouse;
};
} // namespace

TEST_F(WaveControlMouseTest, APressChoosesTheGestureAndTheReleaseReturnsToTheIdleOne)
{
    auto const point = mouse.pixelOf(start[1]);
    mouse.move(point);
    mouse.press(point);
    // A press on a point starts a point drag at once and hides the cursor; the release returns to
    // the idle gesture and shows the cursor again.
    EXPECT_TRUE(control().getCurrentGesture().isPointDrag());
    EXPECT_TRUE(mouse.pointer.cursorHidden);
    mouse.release(point);
    EXPECT_TRUE(control().getCurrentGesture().isIdle());
    EXPECT_FALSE(mouse.pointer.cursorHidden);

    auto const onCurve = mouse.pointOnCurve(300);
    mouse.move(onCurve);
    mouse.press(onCurve);
    EXPECT_TRUE(control().getCurrentGesture().isPointDrag()) << "a new point is dragged at once";
    mouse.release(onCurve);

    // A press in empty space keeps the idle gesture, because the drag that follows decides what
    // happens.
    mouse.press({100, 20});
    EXPECT_TRUE(control().getCurrentGesture().isIdle());
}

TEST_F(WaveControlMouseTest, ALongOrFarDragFromEmptySpaceStartsARubberBand)
{
    struct Case
    {
        int heldMs;
        int dx;
        bool band;
    };
    // A rubber band starts when the button is held longer than 200 ms or moved more than 100
    // pixels. At exactly 200 ms or exactly 100 pixels none starts.
    for (auto const& c :
         {Case{200, 10, false}, Case{201, 0, true}, Case{50, 100, false}, Case{50, 101, true}})
    {
        SCOPED_TRACE(testing::Message() << c.heldMs << " " << c.dx);
        mouse.press({100, 20});
        // The editor's clock is moved forward by hand to stand for the time the button is held.
        mouse.now += c.heldMs;
        mouse.drag({100 + c.dx, 20});
        EXPECT_EQ(isRubberBand(), c.band);
        mouse.release({100 + c.dx, 20});
        // Each case is undone and the points are reset, so every case starts from the same wave.
        mouse.undo();
        mouse.setPoints(start);
    }
}

TEST_F(WaveControlMouseTest, AChangeFromTheAudioSideEndsADragUntilTheNextPress)
{
    auto const point = mouse.pixelOf(start[1]);
    mouse.move(point);
    mouse.press(point);
    mouse.drag(point + juce::Point<int>(10, 10));

    std::vector<WavePoint> const fromAudio{{0, 0.25f, hard}, {8192, 0.25f, hard}};
    StateUpdateContext audio;
    audio.setReason(StateUpdateContext::audioTree);
    // The audio tree counts as a change from elsewhere, so the running drag ends at once: the
    // gesture goes idle and the cursor shows again.
    WaveStateModel::Data::createFrom(mouse.wave(), fromAudio, audio);
    EXPECT_TRUE(control().isGestureAborted());
    EXPECT_TRUE(control().getCurrentGesture().isIdle());
    EXPECT_FALSE(mouse.pointer.cursorHidden);

    mouse.drag(point + juce::Point<int>(30, 10));
    mouse.release(point + juce::Point<int>(30, 10));
    EXPECT_EQ(mouse.points(), fromAudio) << "drags and the release are ignored";

    // Only the next press clears the aborted state.
    mouse.press({100, 20});
    EXPECT_FALSE(control().isGestureAborted());
}

// Shift held at the second press keeps the point hovered; let go before the release, it brings the pen
// back, and the double-click that follows must not delete the point.
TEST_F(WaveControlMouseTest, ADoubleClickWhileThePenIsActiveDoesNothing)
{
    // Edit mode 1 activates the pen while no modifier is held.
    mouse.settings().editMode.getModifier().setValue(1, StateUpdateContext{});
    auto const shift = juce::ModifierKeys::shiftModifier;
    auto const point = mouse.pixelOf(start[1]);
    mouse.keys = shift;
    mouse.move(point);
    // One click, then a second press with click count 2, both with Shift, keep the point hovered
    // instead of the pen taking over.
    mouse.click(point, 50, shift);
    mouse.press(point, shift, 2);
    ASSERT_EQ(control().getPointsController().getHoveredPoint(), mouse.wave().getPoints()[1].get());

    mouse.keys = {};
    // The release carries only the left button, so the pen is active again when the double-click
    // arrives.
    auto const up = mouse.event(point, juce::ModifierKeys::leftButtonModifier, 2);
    control().mouseUp(up);
    ASSERT_TRUE(control().isPenActive(up.mods));
    control().mouseDoubleClick(up);
    EXPECT_EQ(mouse.points().size(), start.size());
}

TEST_F(WaveControlMouseTest, ASecondaryPressAwayFromThePointsOpensTheWaveMenu)
{
    std::optional<juce::Point<int>> opened;
    control().onWaveMenu = [&](juce::Point<int> screen) { opened = screen; };
    // A right-button press away from any point opens the menu at the press position converted to
    // screen coordinates.
    mouse.press({100, 20}, juce::ModifierKeys::rightButtonModifier);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, control().localPointToGlobal(juce::Point<int>(100, 20)));
}

TEST_F(WaveControlMouseTest, LeavingForgetsTheHoveredPointAndTheCandidate)
{
    mouse.move(mouse.pixelOf(start[1]));
    ASSERT_NE(control().getPointsController().getHoveredPoint(), nullptr);
    // The exit event is outside the control.
    control().mouseExit(mouse.event({-5, -5}));
    EXPECT_EQ(control().getPointsController().getHoveredPoint(), nullptr);
    EXPECT_FALSE(control().getPointsController().getCandidate().has_value());
}

TEST_F(WaveControlMouseTest, ADraggedPointShowsTheCrosshairAndItsHighlightedMark)
{
    control().setVariants({AttributeList{{Marks::CROSSHAIRS, crosshairs},
                                         {Marks::CURVE_HANDLE_SELECTION, selection},
                                         {Marks::CURVE_HANDLE_SELECTION_CLICKED, clicked}}});
    auto const point = mouse.pixelOf(start[1]);
    auto const pixel = [&](int x, int y) { return PaintedImage::of(control()).getPixelAt(x, y); };
    mouse.move(point);
    // While the point is only hovered its selection ring shows, and no crosshair is painted in row
    // 2 above the point.
    EXPECT_EQ(pixel(point.x + 5, point.y), selection);
    EXPECT_NE(pixel(point.x, 2), crosshairs);

    mouse.press(point);
    // After the press the ring turns to the clicked colour, and both crosshair lines appear
    // through the point.
    EXPECT_EQ(pixel(point.x + 5, point.y), clicked);
    EXPECT_EQ(pixel(point.x, 2), crosshairs) << "the vertical line reaches 8 px past the drawing area";
    EXPECT_EQ(pixel(370, point.y), crosshairs);
}
} // namespace wave_control_test
