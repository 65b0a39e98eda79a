/*
 * Tests WavePenController, which previews a pen rectangle in normalised wave units and applies it
 * to the wave. Previews snap to the finest time cells and value steps. The first placement gets a
 * default size, and resizing clamps the rectangle to the area. Applying a pen replaces the points
 * under the stroke with the pen's shape and adds hard edge points where the old curve must be
 * held. This happens in one undo step that reaches the audio side, and a stroke that would pass
 * the point limit is refused with a status text. The fixture is itself the control instance and
 * sets the pen's four fields directly.
 */
#include "wave_editor/WavePenController.h"

#include "services/Texts.h"
#include "shell/RecordingResponder.h"
#include "wave_editor/WaveControlInstance.h"
#include "wave_editor/WaveCurveSampler.h"

#include <gtest/gtest.h>

namespace wave_pen_controller_test
{
namespace
{
constexpr int soft = WavePoint::soft;
constexpr int medium = WavePoint::medium;
constexpr int hard = WavePoint::hard;
// Pen numbers as stored in the edit-mode setting.
constexpr int rampPen = 1;
constexpr int levelPen = 2;
constexpr int uprightPen = 4;

// Mirrors the pen's four public fields, so the tests can place a stroke and read back the preview.
struct Rectangle
{
    float x0, y0, w, h;
};

// A drawing area of 640 x 160 pixels: 10 pixels per time cell, 10 per value step.
class WavePenControllerTest : public ::testing::Test, protected WaveControlInstance
{
protected:
    WavePenControllerTest()
    {
        // The y coordinates passed to updatePreview add 11, which puts them inside the 160-pixel
        // drawing area.
        control.setBounds(0, 0, 640, 182);
        usePen(rampPen);
    }

    void usePen(int number) { settings.editMode.getModifier().setValue(number, StateUpdateContext{}); }
    void place(Rectangle r)
    {
        pen.x0 = r.x0;
        pen.y0 = r.y0;
        pen.w = r.w;
        pen.h = r.h;
    }
    Rectangle preview() const { return {pen.x0, pen.y0, pen.w, pen.h}; }

    WaveCurveSampler sampler{wave, 1, nullptr};
    // Declared after `sampler`, so the pen is built with an existing sampler.
    WavePenController pen{pens, control.getGuiUtil(), control.getGridUtil(), sampler, {wave}, settings};
};

void expectRectangle(Rectangle actual, Rectangle expected, char const* name)
{
    EXPECT_FLOAT_EQ(actual.x0, expected.x0) << name;
    EXPECT_FLOAT_EQ(actual.y0, expected.y0) << name;
    EXPECT_FLOAT_EQ(actual.w, expected.w) << name;
    EXPECT_FLOAT_EQ(actual.h, expected.h) << name;
}

// x and factor must match exactly. y gets a tolerance because edge values come from sampling the
// old curve.
void expectPoints(std::vector<WavePoint> const& actual, std::vector<WavePoint> const& expected,
                  char const* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_EQ(actual[i].x, expected[i].x) << name << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4) << name << " point " << i;
        EXPECT_EQ(actual[i].factor, expected[i].factor) << name << " point " << i;
    }
}
} // namespace

TEST_F(WavePenControllerTest, ThePreviewSitsOnTheFinestCellsAndValueStepsWithTheFirstPlacementsSize)
{
    // 51 % of the width and 50.7 % of the height: cell 33 of 64, step 8 of 16.
    pen.updatePreview(326, 11 + 81, false);
    expectRectangle(preview(), {33.0f / 64, 0.5f, 1.0f / 16, -0.25f}, "first placement");
    // x 640 gives column 64, i.e. 1.0, so the width turns to −1/64 to stay inside. y 16 gives step
    // 2 (0.125), and the first placement's height −0.25 is cut to −0.125 so the rectangle ends at
    // the top.
    pen.updatePreview(640, 11 + 16, false);
    expectRectangle(preview(), {1.0f, 0.125f, 0.0f - 1.0f / 64, -0.125f}, "limited to the area, not 0 wide");

    settings.showTripletGrid.getModifier().setValue(true, StateUpdateContext{});
    pen.updatePreview(0, 171, false);
    // The width is four finest cells in both cases: 4/64 = 1/16 before, 4/48 = 1/12 with triplets.
    expectRectangle(preview(), {0.0f, 1.0f, 1.0f / 12, -0.25f}, "triplets");
}

TEST_F(WavePenControllerTest, ResizingToTheStartColumnGivesOneCellUnlessThePenMayStandUpright)
{
    pen.updatePreview(320, 91, false);
    // The third argument true makes this a resize: 323 falls in start column 32, and 40 pixels
    // down gives a height of 4 steps, 0.25.
    pen.updatePreview(323, 131, true);
    expectRectangle(preview(), {0.5f, 0.5f, 1.0f / 64, 0.25f}, "one cell");
    usePen(uprightPen);
    pen.updatePreview(320, 91, false);
    pen.updatePreview(323, 131, true);
    // The upright pen may have zero width, so it makes a vertical stroke.
    EXPECT_EQ(pen.w, 0.0f);
}

TEST_F(WavePenControllerTest, TheStrokeReplacesThePointsUnderItAndHoldsTheRestWithEdgePoints)
{
    struct Case
    {
        char const* name;
        int penNumber;
        std::vector<WavePoint> before;
        Rectangle stroke;
        std::vector<WavePoint> after;
    };
    // Value 0.5 from 2048 to 4096.
    Rectangle const level{0.25f, 0.25f, 0.25f, 0.0f};
    // The level rectangle spans x 0.25–0.5 (2048–4096), and y0 0.25 reads as value 1 − 2·0.25 =
    // 0.5. Edge points at 2048 and 4096 join the step to the old curve. The end edge in the second
    // case takes the old curve's value at 4096. Points inside the stroke, like 3000, are removed.
    Case const cases[] = {
        {"over a flat 0: two steps",
         levelPen,
         {},
         level,
         {{2048, 0.0f, hard}, {2048, 0.5f, hard}, {4096, 0.5f, hard}, {4096, 0.0f, hard}}},
        {"the curve already reads 0.5 at the start and a hard 0.5 precedes it",
         levelPen,
         {{1000, 0.5f, hard}, {3000, 0.5f, hard}, {7000, -0.5f, hard}},
         level,
         {{1000, 0.5f, hard}, {4096, 0.5f, hard}, {4096, 0.226f, hard}, {7000, -0.5f, hard}}},
        {"a medium point at the start keeps its value",
         levelPen,
         {{2048, -0.5f, medium}, {6000, -0.5f, hard}},
         level,
         {{2048, -0.5f, hard},
          {2048, 0.5f, hard},
          {4096, 0.5f, hard},
          {4096, -0.5f, hard},
          {6000, -0.5f, hard}}},
        {"a soft point at the start stays and the curve decides the edge",
         levelPen,
         {{2048, -0.5f, soft}},
         level,
         {{2048, -0.5f, soft},
          {2048, -0.5f, hard},
          {2048, 0.5f, hard},
          {4096, 0.5f, hard},
          {4096, -0.5f, hard}}},
        {"a negative width mirrors the shape",
         rampPen,
         {},
         {0.5f, 0.5f, -0.25f, -0.25f},
         {{2048, 0.0f, hard}, {2048, 0.5f, hard}, {4096, 0.0f, hard}}},
    };
    for (auto const& c : cases)
    {
        setWave(c.before);
        usePen(c.penNumber);
        place(c.stroke);
        pen.applyPen();
        expectPoints(points(), c.after, c.name);
    }
}

TEST_F(WavePenControllerTest, AStrokeIsOneUndoStepThatReachesTheAudioSide)
{
    ui.instance.prepare(48000.0);
    setWave({{0, -0.5f, hard}, {5000, 0.5f, soft}});
    ui.instance.block();
    auto const before = points();
    auto const steps = logSteps();
    place({0.25f, 0.25f, 0.25f, 0.0f});
    pen.applyPen();
    EXPECT_EQ(logSteps(), steps + 1);
    ui.instance.block();
    EXPECT_EQ(valuesOf(ui.instance.audioDocument().waves[Defs::WaveId::Wave3].getData()->points), points());

    // Undo goes through the log carried by the wave's modifier data, and it must restore the
    // points from before the stroke.
    auto* carrier = dynamic_cast<StateModelModificationLogCarrier*>(wave.getModifier().getData());
    ASSERT_TRUE(carrier->getLog()->undo());
    EXPECT_EQ(points(), before);
}

TEST_F(WavePenControllerTest, AStrokeThatWouldLeaveElevenPointsIsRefusedWithTheStatusText)
{
    juce::StringArray events;
    RecordingResponder status(ui.services().getService<AbstractEventDispatcher>(ServiceDomain::ui), events,
                              "tip", {1});
    // Nine hard points at 0–800 with the stroke after them.
    std::vector<WavePoint> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back({100 * i, -0.5f, hard});
    setWave(nine);
    place({0.5f, 0.25f, 0.25f, 0.0f});
    pen.applyPen();
    // The refused stroke leaves the wave untouched. The status text, with the limit of 10, arrives
    // only after a tick.
    EXPECT_EQ(points(), nine);
    ui.instance.tick();
    EXPECT_TRUE(
        events.contains("tip:1:" + Texts::getInstance().waveTooManyPoints.format({{"maxPoints", "10"}})))
        << events.joinIntoString("|");
}
} // namespace wave_pen_controller_test
