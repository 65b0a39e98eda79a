/*
 * Tests how WaveCurve paints the wave and its margins. The curve follows the spline through the
 * points, with hard points reached and soft points pulling the curve without reaching them. The
 * curve is periodic across the loop, margins repeat the wave in a border colour, and a bypass flag
 * switches both fill colours. Redraws wait for the next TimerSlaves tick, a curve without height
 * paints nothing, and a wave with too many points is drawn from its first ten.
 */
#include "wave_editor/WaveCurve.h"

#include "state/IndexedWaveStateModel.h"
#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/services/TimerSlaves.h"
#include "ui/style/Attributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace wave_curve_test
{
namespace
{
namespace Curve = Attributes::WaveCurve;
constexpr int hard = WavePoint::hard;
constexpr int soft = WavePoint::soft;

juce::Colour const wave{0xFFFF0000};
juce::Colour const waveBypassed{0xFF00FF00};
juce::Colour const border{0xFF0000FF};
juce::Colour const borderBypassed{0xFFFFFF00};

// A curve 256 pixels wide (32 wave units per column) over a drawing area 85 pixels high: a value v is
// drawn at row 50.5 - 42 v.
class WaveCurveTest : public ::testing::Test
{
protected:
    WaveCurveTest()
    {
        // Each of the four fills has its own colour, so a pixel tells which fill painted it.
        curve.setVariants({AttributeList{{Curve::WAVE_NO_PHASE, wave},
                                         {Curve::WAVE_NO_PHASE_BYPASSED, waveBypassed},
                                         {Curve::WAVE_IN_BORDER, border},
                                         {Curve::WAVE_IN_BORDER_BYPASSED, borderBypassed}}});
        showMargins(0);
    }

    // The width grows by both margins, so the drawing area stays 256 pixels wide, or 32 wave units
    // per column. With insets of 8 at top and bottom, a height of 101 leaves an area 85 pixels
    // high.
    void showMargins(int margin)
    {
        curve.setInsets({8, margin, 8, margin});
        curve.setSize(256 + 2 * margin, 101);
        curve.updatePath();
    }

    void setPoints(std::vector<WavePoint> const& points)
    {
        WaveStateModel::Data::createFrom(model, points, StateUpdateContext{});
    }

    static int rowOf(float value) { return juce::roundToInt(50.5f - 42.0f * value); }

    // Whether the column holds a pixel of the colour within a pixel of the row.
    static bool paintedNear(juce::Image const& image, int column, int row, juce::Colour colour)
    {
        // Allowing a pixel above or below absorbs the rounding of rowOf() and the anti-aliasing of
        // the stroke.
        for (int y = row - 1; y <= row + 1; ++y)
            if (image.getPixelAt(column, y) == colour)
                return true;
        return false;
    }

    UiDomainInstance ui;
    IndexedWaveStateModel model;
    WaveCurve curve{ui.services(), model};
};
} // namespace

TEST_F(WaveCurveTest, DrawsTheSplineOfThePointsOncePerColumn)
{
    struct Case
    {
        char const* name;
        std::vector<WavePoint> points;
        // The wave's value at a wave position, as the shape of the points makes it.
        std::function<float(int)> value;
    };
    // Builds the straight line through two points, used as the expected value between two hard
    // points.
    auto const line = [](int x0, float y0, int x1, float y1) {
        return [=](int x)
        { return y0 + (y1 - y0) * static_cast<float>(x - x0) / static_cast<float>(x1 - x0); };
    };
    std::vector<Case> const cases{
        {"hard points, straight between them",
         {{0, -1.0f, hard}, {4096, 1.0f, hard}, {8192, -1.0f, hard}},
         [line](int x)
         { return x < 4096 ? line(0, -1.0f, 4096, 1.0f)(x) : line(4096, 1.0f, 8192, -1.0f)(x); }},
        {"one point, flat", {{3000, 0.5f, soft}}, [](int) { return 0.5f; }},
        {"no point, flat at 0", {}, [](int) { return 0.0f; }},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        setPoints(c.points);
        curve.updatePath();
        auto const image = PaintedImage::of(curve);
        // Columns 2, 11, ... 245 are sampled, each compared at wave position column x 32.
        for (int column = 2; column < 254; column += 9)
            EXPECT_TRUE(paintedNear(image, column, rowOf(c.value(column * 32)), wave)) << column;
    }
}

TEST_F(WaveCurveTest, ASoftPointBetweenHardOnesPullsTheCurveWithoutReachingIt)
{
    setPoints({{0, -1.0f, hard}, {4096, 1.0f, soft}, {8192, -1.0f, hard}});
    curve.updatePath();
    auto const image = PaintedImage::of(curve);

    // At column 128, position 4096, the curve neither reaches the soft point's value of 1 nor
    // stays on the centre row.
    EXPECT_FALSE(paintedNear(image, 128, rowOf(1.0f), wave));
    EXPECT_TRUE(image.getPixelAt(128, rowOf(0.0f)) != wave);
    bool reachesAboveCentre = false;
    // The curve must still cross some row strictly between just below value 1 and the centre, so
    // the soft point pulls it above the centre line.
    for (int row = rowOf(1.0f) + 2; row < rowOf(0.0f); ++row)
        reachesAboveCentre |= image.getPixelAt(128, row) == wave;
    EXPECT_TRUE(reachesAboveCentre);
}

TEST_F(WaveCurveTest, TwoSoftPointsMakeASmoothPeriodicCurve)
{
    setPoints({{1024, 1.0f, soft}, {5120, -1.0f, soft}});
    curve.updatePath();
    auto const image = PaintedImage::of(curve);

    // Each soft point pulls the curve a third of the way towards itself, and the curve ends where it began.
    EXPECT_TRUE(paintedNear(image, 32, rowOf(1.0f / 3.0f), wave));
    EXPECT_TRUE(paintedNear(image, 160, rowOf(-1.0f / 3.0f), wave));
    EXPECT_FALSE(paintedNear(image, 32, rowOf(1.0f), wave));
    // Finds the row with the most opaque pixel in a column, taken as where the stroke passes.
    auto const strongestRow = [&image](int column)
    {
        int strongest = 0;
        for (int row = 1; row < image.getHeight(); ++row)
            if (image.getPixelAt(column, row).getAlpha() > image.getPixelAt(column, strongest).getAlpha())
                strongest = row;
        return strongest;
    };
    // The first and the last column agree within a row, so the curve closes on itself.
    EXPECT_NEAR(strongestRow(0), strongestRow(255), 1);
}

TEST_F(WaveCurveTest, MarginsContinueTheWaveInTheirOwnColour)
{
    setPoints({{0, -1.0f, hard}, {4096, 1.0f, hard}, {8192, -1.0f, hard}});
    // With margins of 10 the drawing area spans columns 10 to 265.
    showMargins(10);
    auto const image = PaintedImage::of(curve);

    // Right of the area the wave starts again, left of it the loop's end shows.
    EXPECT_TRUE(paintedNear(image, 266 + 5, rowOf(-1.0f + 2.0f * 5.0f * 32.0f / 4096.0f), border));
    EXPECT_TRUE(paintedNear(image, 10 - 5, rowOf(-1.0f + 2.0f * 5.0f * 32.0f / 4096.0f), border));
    EXPECT_TRUE(paintedNear(image, 10 + 128, rowOf(1.0f), wave));
    // The left margin uses the border colour only, not the wave colour.
    EXPECT_FALSE(paintedNear(image, 5, rowOf(-1.0f + 2.0f * 5.0f * 32.0f / 4096.0f), wave));
}

TEST_F(WaveCurveTest, TheBypassedFlagSwitchesBothFills)
{
    setPoints({{0, -1.0f, hard}, {4096, 1.0f, hard}, {8192, -1.0f, hard}});
    showMargins(10);
    for (bool bypassed : {true, false})
    {
        SCOPED_TRACE(bypassed);
        curve.setBypassed(bypassed);
        auto const image = PaintedImage::of(curve);
        EXPECT_TRUE(paintedNear(image, 10 + 128, rowOf(1.0f), bypassed ? waveBypassed : wave));
        // The left margin, columns 0 to 9, must contain the border fill that matches the flag.
        EXPECT_TRUE(PaintedImage::contains(image, {0, 0, 10, 101}, bypassed ? borderBypassed : border, 1.0f));
        EXPECT_FALSE(
            PaintedImage::contains(image, curve.getLocalBounds(), bypassed ? wave : waveBypassed, 1.0f));
    }
}

TEST_F(WaveCurveTest, ABurstOfChangesIsDrawnAtTheNextTickOnly)
{
    setPoints({{0, 1.0f, hard}});
    curve.updatePath();
    auto& slaves = ui.services().getService<TimerSlaves>(ServiceDomain::ui);

    // Three changes arrive with no tick in between.
    for (float level : {-0.5f, 0.0f, -1.0f})
        setPoints({{0, level, hard}});
    EXPECT_TRUE(curve.isStale());
    // Until the tick the stale curve still shows the level of 1.0 it was last built with.
    EXPECT_TRUE(paintedNear(PaintedImage::of(curve), 100, rowOf(1.0f), wave));

    slaves.tick();
    EXPECT_FALSE(curve.isStale());
    auto const image = PaintedImage::of(curve);
    // After one tick the curve is drawn at the last level, -1, and no longer at 1.
    EXPECT_TRUE(paintedNear(image, 100, rowOf(-1.0f), wave));
    EXPECT_FALSE(paintedNear(image, 100, rowOf(1.0f), wave));
}

TEST_F(WaveCurveTest, AnAreaWithoutHeightDrawsNothing)
{
    setPoints({{0, 1.0f, hard}});
    // A height of 16 is entirely taken by the top and bottom insets of 8, which leaves a drawing
    // area of zero height.
    curve.setSize(256, 16);
    EXPECT_FALSE(PaintedImage::contains(PaintedImage::of(curve), curve.getLocalBounds(), wave, 1.0f));
}

TEST_F(WaveCurveTest, ALoadedWaveBeyondTheEditorsLimitsStaysWithinTheKnotBuffer)
{
    std::vector<WavePoint> many;
    // Fourteen points 500 units apart alternate between 1 and -1, all with factor 7.
    for (int i = 0; i < 14; ++i)
        many.push_back({i * 500, i % 2 == 0 ? 1.0f : -1.0f, 7});
    setPoints(many);
    curve.updatePath();

    // The first ten points, hard: the eleventh (x 5000, value 1) is left out, so the curve runs from the
    // tenth straight into the wrap.
    auto const image = PaintedImage::of(curve);
    // Column 125 is position 4000, the ninth point at value 1, which is drawn. Column 156 is near
    // position 5000, the eleventh point, which is not drawn.
    EXPECT_TRUE(paintedNear(image, 4000 / 32, rowOf(1.0f), wave));
    EXPECT_FALSE(paintedNear(image, 5000 / 32, rowOf(1.0f), wave));
}
} // namespace wave_curve_test
