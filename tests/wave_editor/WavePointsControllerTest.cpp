/*
 * Drives WavePointsController through a MouseEditingEditor that feeds simulated moves, clicks and
 * a settable time into a wave editor. It then reads back the hovered point, the candidate point,
 * any pending curve-type change and the wave's points. Points are given as time, value and curve
 * factor. The tests compare point addresses taken from the wave, so they also check that the
 * controller's pointers follow points that are replaced or removed. Pending changes advance only
 * when mouse.now is set and tick is called.
 */
#include "wave_editor/WavePointsController.h"

#include "document/WaveSettingsState.h"
#include "services/Texts.h"
#include "shell/ServiceProvider.h"
#include "state/IndexedWaveStateModel.h"
#include "ui/menus/CallbackPopupMenu.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/support/MenuRows.h"
#include "wave_editor/MouseEditingEditor.h"

#include <gtest/gtest.h>

namespace
{
// Shorthands for WavePoint's curve factors, which clicks and the menu switch between.
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;

class WavePointsControllerTest : public ::testing::Test
{
protected:
    WavePointsController& controller() const { return mouse.control().getPointsController(); }
    WavePoint const* hovered() const { return controller().getHoveredPoint(); }
    // Dereferences the wave's stored point at index; its address is what the controller's hovered
    // and pending pointers are compared with.
    WavePoint const& point(size_t index) const { return *mouse.wave().getPoints()[index]; }

    MouseEditingEditor mouse;
};
} // namespace

TEST_F(WavePointsControllerTest, APointIsHoveredWithinSevenPixelsTruncated)
{
    mouse.setPoints({{0, 0.0f, hard}, {4096, 0.0f, soft}, {8192, 0.0f, hard}});
    auto const centre = mouse.pixelOf({4096, 0.0f, soft});
    struct Case
    {
        int dx, dy;
        bool hovered;
    };
    // The distance is truncated before the seven-pixel test. (5,5) is 7.07 and (6,5) is 7.81, both
    // truncated to 7, so they hover; (6,6) is 8.49, truncated to 8, so it does not.
    for (auto const& c : {Case{7, 0, true}, Case{8, 0, false}, Case{0, -7, true}, Case{5, 5, true},
                          Case{6, 5, true}, Case{6, 6, false}})
    {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        mouse.move(centre + juce::Point<int>(c.dx, c.dy));
        EXPECT_EQ(hovered() == &point(1), c.hovered);
        if (c.hovered)
        {
            EXPECT_FALSE(controller().getCandidate().has_value()) << "no candidate over a point";
        }
    }
}

TEST_F(WavePointsControllerTest, OnATieTheEarlierPointIsHovered)
{
    mouse.setPoints({{2048, 0.0f, hard}, {2260, 0.0f, soft}, {8192, 0.0f, hard}});
    auto const a = mouse.pixelOf(point(0));
    auto const b = mouse.pixelOf(point(1));
    // An even pixel gap makes the midpoint exactly equidistant from both points, so only the tie
    // rule decides.
    ASSERT_EQ((b.x - a.x) % 2, 0);
    mouse.move({(a.x + b.x) / 2, a.y});
    EXPECT_EQ(hovered(), &point(0));
}

TEST_F(WavePointsControllerTest, TheCandidateLiesOnTheCurveAndNeitherShowsWhileThePenIsActive)
{
    mouse.setPoints({{0, -0.5f, hard}, {8192, 0.5f, hard}});
    // The candidate sits on the curve itself, within one pixel of the pointer's column, as a soft
    // point; 30 pixels below the curve there is none.
    auto const onCurve = mouse.pointOnCurve(190);
    mouse.move(onCurve);
    ASSERT_TRUE(controller().getCandidate().has_value());
    auto const candidate = *controller().getCandidate();
    EXPECT_LE(std::abs(mouse.pixelOf(candidate).x - onCurve.x), 1);
    EXPECT_EQ(candidate.factor, soft);
    mouse.move(onCurve + juce::Point<int>(0, 30));
    EXPECT_FALSE(controller().getCandidate().has_value());

    // With editMode set to 1, updateHover offers no candidate on the curve and hovers no point,
    // even directly over one.
    mouse.settings().editMode.getModifier().setValue(1, StateUpdateContext{});
    controller().updateHover({}, onCurve);
    EXPECT_FALSE(controller().getCandidate().has_value());
    controller().updateHover({}, mouse.pixelOf(point(0)));
    EXPECT_EQ(hovered(), nullptr);
}

TEST_F(WavePointsControllerTest, AClickSchedulesTheCurveTypeAppliedAfter301Ms)
{
    struct Case
    {
        int factor;
        juce::ModifierKeys modifiers;
        int heldMs;
        int scheduled; // -1: not a click
    };
    // A plain click toggles hard to soft, and soft or medium to hard. Shift or Control schedules
    // medium instead. A hold of 399 ms still counts as a click; a hold of 400 ms does not, and
    // then nothing is pending.
    for (auto const& c : {Case{hard, {}, 50, soft}, Case{soft, {}, 50, hard}, Case{medium, {}, 399, hard},
                          Case{hard, juce::ModifierKeys::shiftModifier, 50, medium},
                          Case{soft, juce::ModifierKeys::ctrlModifier, 50, medium}, Case{hard, {}, 400, -1}})
    {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.heldMs);
        mouse.setPoints({{0, 0.0f, hard}, {4096, 0.0f, c.factor}, {8192, 0.0f, hard}});
        auto const at = mouse.pixelOf(point(1));
        mouse.move(at);
        auto const pressed = mouse.now;
        mouse.click(at, c.heldMs, c.modifiers);
        if (c.scheduled < 0)
        {
            EXPECT_EQ(controller().getPendingPoint(), nullptr);
            continue;
        }
        EXPECT_EQ(controller().getPendingFactor(), c.scheduled);
        // The delay counts from the press. At press plus 300 the point keeps its factor; at plus
        // 301, tick applies the scheduled factor and clears the pending point.
        mouse.now = pressed + 300;
        controller().tick();
        EXPECT_EQ(point(1).factor, c.factor) << "not before 301 ms";
        mouse.now = pressed + 301;
        controller().tick();
        EXPECT_EQ(point(1).factor, c.scheduled);
        EXPECT_EQ(controller().getPendingPoint(), nullptr);
    }
}

TEST_F(WavePointsControllerTest, HoveringAnotherPointAppliesThePendingChangeAtOnce)
{
    mouse.setPoints({{0, 0.0f, hard}, {2048, 0.0f, hard}, {6144, 0.0f, soft}, {8192, 0.0f, hard}});
    mouse.move(mouse.pixelOf(point(1)));
    // The click on hard point 1 schedules soft; moving onto point 2 applies it at once, before the
    // delay has run.
    mouse.click(mouse.pixelOf(point(1)));
    mouse.move(mouse.pixelOf(point(2)));
    EXPECT_EQ(point(1).factor, soft);
}

TEST_F(WavePointsControllerTest, ReplacementsAndRemovalsAreFollowedByTheSafePoints)
{
    mouse.setPoints({{0, 0.0f, hard}, {4096, 0.0f, soft}, {8192, 0.0f, hard}});
    mouse.move(mouse.pixelOf(point(1)));
    // changePointFactor returns the replacement point and the hover moves to it; asking for the
    // factor a point already has returns that same point.
    auto const* changed = controller().changePointFactor(hovered(), hard);
    EXPECT_EQ(hovered(), changed);
    EXPECT_EQ(changed->factor, hard);
    EXPECT_EQ(controller().changePointFactor(changed, hard), changed) << "the same type changes nothing";

    // A change scheduled on a point that is then deleted is dropped along with the point, and the
    // hover is cleared too.
    controller().schedulePendingFactor(changed, mouse.now, soft);
    controller().deletePoint(changed);
    EXPECT_EQ(hovered(), nullptr);
    EXPECT_EQ(controller().getPendingPoint(), nullptr) << "a deleted pending point is not applied";
    EXPECT_EQ(mouse.wave().getPoints().size(), 2u);
}

TEST_F(WavePointsControllerTest, ThePointMenuTicksTheCurveTypeAndOffersTheDeletion)
{
    mouse.setPoints({{0, 0.0f, hard}, {4096, 0.0f, medium}, {8192, 0.0f, hard}});
    auto& services = mouse.editor.services();
    CallbackPopupMenu menu(services, services.getService<HxLookAndFeel>(ServiceDomain::ui));
    controller().fillPointMenu(menu, &point(1));
    // Rows read as headers and numbered items; the point's own factor, medium here, is the one
    // ticked.
    EXPECT_EQ(rowsOf(menu),
              (juce::StringArray{"H:ANGLE", "H:##t*", "I1:Soft (click to toggle)",
                                 "I2:Medium (Shift-click) (ticked)", "I3:Hard (click to toggle)", "H:DELETE",
                                 "I4:Delete (double-click)", "H:##b*"}));
}

namespace
{
// A separate suite name for the tests that put the editor on the desktop.
class WavePointsControllerOnTheDesktop : public WavePointsControllerTest
{
};
} // namespace

TEST_F(WavePointsControllerOnTheDesktop, TheTipShowsThePositionOfTheHoveredPoint)
{
    mouse.showOnDesktop();
    mouse.setPoints({{0, 0.0f, hard}, {2048, 0.5f, soft}, {8192, 0.0f, hard}});
    mouse.move(mouse.pixelOf(point(1)));
    // Time 2048 of 8192 shows as 0.250, and value 0.5 shows as 0.75, that is (0.5 + 1) / 2; away
    // from any point the tip falls back to the general wave tip.
    EXPECT_EQ(mouse.tip(), Texts::getInstance().wavePosition.format(
                               {{"xValue", "0.250"}, {"yValue", "0.75"}, {"yLabel", "y"}}));
    mouse.move({100, 2});
    EXPECT_EQ(mouse.tip(), Texts::getInstance().waveTip.getText());
}
