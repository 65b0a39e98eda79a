#include "wave_editor/PredefinedSelectionGeometry.h"

#include "state/IndexedWaveStateModel.h"
#include "state/WaveTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr int hard = WavePoint::hard;
constexpr int soft = WavePoint::soft;

std::unique_ptr<IndexedWaveStateModel> waveOf(std::vector<WavePoint> const& points)
{
    auto wave = std::make_unique<IndexedWaveStateModel>();
    WaveStateModel::Data::createFrom(*wave, points, StateUpdateContext{});
    return wave;
}

// Left limit point 0, right limit point 1, the band the points 2 and 3 with offsets of 1/64 before and
// after them: 128 wave units.
PredefinedSelectionSetup const plainSetup{0, 1, {3, 2}, 0.0f, 0.0f, -0.015625f, 0.015625f};
std::vector<WavePoint> const plainPoints{
    {1000, -1.0f, hard}, {6000, 1.0f, hard}, {2000, -0.5f, soft}, {2600, 0.5f, soft}};

// The plain points with one of them edited.
template <class Edit>
std::vector<WavePoint> plainWith(int index, Edit edit)
{
    auto points = plainPoints;
    edit(points[static_cast<size_t>(index)]);
    return points;
}

// The band's points lie at the start of the wave, its left limit near the end: distances wrap.
PredefinedSelectionSetup const wrappedSetup{2, 1, {3, 0}, 0.0f, 0.0f, 0.0f, 0.0f};
std::vector<WavePoint> const wrappedPoints{
    {100, -1.0f, hard}, {3000, 1.0f, hard}, {7900, 1.0f, hard}, {1500, 0.0f, soft}};
} // namespace

// Limits moved in time carry the travel with them. Points edited in level, factor or place, while the band
// still lies between its limits, are still the band's: a slide rewrites them from the preset.
TEST(PredefinedSelectionGeometry, FindsTheBandItsLimitsAndItsTravel)
{
    struct Case
    {
        char const* name;
        PredefinedSelectionSetup const& setup;
        std::vector<WavePoint> points;
        std::vector<WavePoint> const& preset;
        int bandStart, bandEnd, leftLimit, rightLimit, travelSpan;
    };
    for (auto const& c :
         {Case{"plain", plainSetup, plainPoints, plainPoints, 1872, 2728, 872, 6128, 4400},
          Case{"wrapped", wrappedSetup, wrappedPoints, wrappedPoints, 100, 1500, 7900, 3000, 1892},
          Case{"the right limit moved left", plainSetup, plainWith(1, [](WavePoint& p) { p.x = 5000; }),
               plainPoints, 1872, 2728, 872, 5128, 3400},
          Case{"the left limit moved right", plainSetup, plainWith(0, [](WavePoint& p) { p.x = 1700; }),
               plainPoints, 1872, 2728, 1572, 6128, 3700},
          Case{"a band level within a millionth", plainSetup,
               plainWith(2, [](WavePoint& p) { p.y += 1e-7f; }), plainPoints, 1872, 2728, 872, 6128, 4400},
          Case{"a band point of another level", plainSetup, plainWith(2, [](WavePoint& p) { p.y = 0.0f; }),
               plainPoints, 1872, 2728, 872, 6128, 4400},
          Case{"a band point of another factor", plainSetup,
               plainWith(3, [](WavePoint& p) { p.factor = hard; }), plainPoints, 1872, 2728, 872, 6128, 4400},
          Case{"a band point moved alone", plainSetup, plainWith(3, [](WavePoint& p) { p.x = 2601; }),
               plainPoints, 1872, 2729, 872, 6128, 4400},
          Case{"a limit point of another level", plainSetup, plainWith(0, [](WavePoint& p) { p.y = 0.5f; }),
               plainPoints, 1872, 2728, 872, 6128, 4400},
          Case{"a limit point of another factor", plainSetup,
               plainWith(1, [](WavePoint& p) { p.factor = soft; }), plainPoints, 1872, 2728, 872, 6128, 4400},
          // Shorter than the preset's, the band may start beyond the travel of the preset's band.
          Case{"a band shortened at the end of its travel", plainSetup,
               std::vector<WavePoint>{
                   {1000, -1.0f, hard}, {6000, 1.0f, hard}, {5500, -0.5f, soft}, {5900, 0.5f, soft}},
               plainPoints, 5372, 6028, 872, 6128, 4400}})
    {
        SCOPED_TRACE(c.name);
        auto const wave = waveOf(c.points);
        auto const preset = waveOf(c.preset);
        auto const geometry =
            PredefinedSelectionGeometry::make(c.setup, wave->getPoints(), preset->getPoints());
        ASSERT_TRUE(geometry.has_value());
        auto const& points = wave->getPoints();

        EXPECT_EQ(geometry->bandStart(points), c.bandStart);
        EXPECT_EQ(geometry->bandEnd(points), c.bandEnd);
        EXPECT_EQ(geometry->leftLimit(points), c.leftLimit);
        EXPECT_EQ(geometry->rightLimit(points), c.rightLimit);
        EXPECT_EQ(geometry->travelSpan, c.travelSpan);
        EXPECT_FLOAT_EQ(geometry->valueOf(points),
                        static_cast<float>(PredefinedSelectionGeometry::wrap(c.bandStart - c.leftLimit)) /
                            static_cast<float>(c.travelSpan));
    }
}

TEST(PredefinedSelectionGeometry, RefusesAWaveThatCannotCarryItsSetup)
{
    struct Case
    {
        char const* name;
        PredefinedSelectionSetup setup;
        std::vector<WavePoint> wave;
        std::vector<WavePoint> preset;
    };
    auto const lacking = std::vector<WavePoint>(plainPoints.begin(), plainPoints.begin() + 3);
    auto tooLong = plainPoints;
    tooLong[1].x = 1600; // the room between the limits is as long as the band
    auto presetOutside = plainPoints;
    presetOutside[2].x = 900; // the preset's band starts left of its left limit
    auto outside = plainPoints;
    outside[0].x = 2500; // the wave's left limit lies right of its band's start
    // A wave lacking point 2: the points after it stand one index lower, the band reads other points.
    auto withEnd = plainPoints;
    withEnd.push_back({7000, 1.0f, hard});
    auto shifted = withEnd;
    shifted.erase(shifted.begin() + 2);
    for (auto const& c :
         {Case{"the wave lacks a point", plainSetup, lacking, plainPoints},
          Case{"the preset lacks a point", plainSetup, plainPoints, lacking},
          Case{"a negative index", {-1, 1, {2, 3}}, plainPoints, plainPoints},
          Case{"no moving point", {0, 1, {}}, plainPoints, plainPoints},
          Case{"no travel", plainSetup, tooLong, tooLong},
          Case{"the preset's band outside its travel", plainSetup, plainPoints, presetOutside},
          Case{"the wave's band outside its travel", plainSetup, outside, plainPoints},
          Case{"other points at the band's indexes", plainSetup, shifted, withEnd},
          Case{"a point more than the preset", plainSetup, withEnd, plainPoints},
          Case{"a band point moved before another", plainSetup,
               plainWith(3, [](WavePoint& p) { p.x = 1950; }), plainPoints},
          Case{"a band point moved before the left limit", plainSetup,
               plainWith(2, [](WavePoint& p) { p.x = 900; }), plainPoints},
          Case{"the band's end moved past the right limit", plainSetup,
               plainWith(3, [](WavePoint& p) { p.x = 6050; }), plainPoints},
          Case{"the preset's band end past its right limit", plainSetup, plainPoints,
               plainWith(1, [](WavePoint& p) { p.x = 2550; })},
          Case{"a band point off the cycle", plainSetup, plainWith(2, [](WavePoint& p) { p.x += 8192; }),
               plainPoints},
          Case{"a limit point far off the cycle", plainSetup,
               plainWith(1, [](WavePoint& p) { p.x = std::numeric_limits<int>::max(); }), plainPoints}})
    {
        SCOPED_TRACE(c.name);
        auto const wave = waveOf(c.wave);
        auto const preset = waveOf(c.preset);
        EXPECT_FALSE(PredefinedSelectionGeometry::make(c.setup, wave->getPoints(), preset->getPoints()));
    }
}

TEST(PredefinedSelectionGeometry, MovingTheBandRewritesItsPointsFromThePresetInOneChange)
{
    auto const preset = waveOf(plainPoints);
    auto const wave = waveOf(plainPoints);
    auto const geometry =
        PredefinedSelectionGeometry::make(plainSetup, wave->getPoints(), preset->getPoints());
    ASSERT_TRUE(geometry.has_value());
    // The band's points hold other values and factors since the band was made.
    WaveStateModel::Data::createFrom(
        *wave, {{1000, -1.0f, hard}, {6000, 1.0f, hard}, {2000, 0.9f, hard}, {2600, -0.9f, hard}},
        StateUpdateContext{});
    WaveChangeCounter counter;
    wave->addListener(&counter);

    struct Case
    {
        float value;
        std::vector<int> xs;
    };
    // Value 0: the band's start on the left limit; value 1: its end on the right limit.
    for (auto const& c : {Case{0.0f, {1000, 6000, 1000, 1600}}, Case{1.0f, {1000, 6000, 5400, 6000}},
                          Case{0.5f, {1000, 6000, 3200, 3800}}})
    {
        SCOPED_TRACE(c.value);
        int const changes = counter.changes;
        geometry->moveBand(*wave, *preset, c.value);

        EXPECT_EQ(counter.changes, changes + 1);
        auto const values = valuesOf(wave->getPoints());
        EXPECT_EQ(xsOf(wave->getPoints()), c.xs);
        EXPECT_EQ(values[2].y, -0.5f);
        EXPECT_EQ(values[2].factor, soft);
        EXPECT_EQ(values[3].y, 0.5f);
    }
}

TEST(PredefinedSelectionGeometry, APointMovedPastTheEndWrapsAndKeepsItsPlaceInTheList)
{
    auto const preset = waveOf(wrappedPoints);
    auto const wave = waveOf(wrappedPoints);
    auto const geometry =
        PredefinedSelectionGeometry::make(wrappedSetup, wave->getPoints(), preset->getPoints());
    ASSERT_TRUE(geometry.has_value());

    geometry->moveBand(*wave, *preset, 0.0f);

    // The band starts on the left limit (7900) and its last point lies 1400 further, past the end.
    EXPECT_EQ(xsOf(wave->getPoints()), (std::vector<int>{7900, 3000, 7900, 1108}));
    EXPECT_EQ(xsOf(wave->getData()->points), (std::vector<int>{1108, 3000, 7900, 7900}));
}

TEST(PredefinedSelectionGeometry, ThePresetsValueGivesThePresetsPointsBack)
{
    for (auto const& [setup, points] :
         {std::pair{plainSetup, plainPoints}, std::pair{wrappedSetup, wrappedPoints}})
    {
        auto const preset = waveOf(points);
        auto const wave = waveOf(points);
        auto const geometry =
            PredefinedSelectionGeometry::make(setup, wave->getPoints(), preset->getPoints());
        ASSERT_TRUE(geometry.has_value());
        geometry->moveBand(*wave, *preset, 1.0f);

        geometry->moveBand(*wave, *preset, geometry->valueOf(preset->getPoints()));

        EXPECT_EQ(valuesOf(wave->getPoints()), points);
    }
}

TEST(PredefinedSelectionGeometry, AWaveThatLostABandPointIsLeftAsItIs)
{
    auto const preset = waveOf(plainPoints);
    auto const wave = waveOf(plainPoints);
    auto const geometry =
        PredefinedSelectionGeometry::make(plainSetup, wave->getPoints(), preset->getPoints());
    ASSERT_TRUE(geometry.has_value());
    std::vector<WavePoint> const shorter(plainPoints.begin(), plainPoints.begin() + 3);
    WaveStateModel::Data::createFrom(*wave, shorter, StateUpdateContext{});

    geometry->moveBand(*wave, *preset, 1.0f);

    EXPECT_EQ(valuesOf(wave->getPoints()), shorter);
}

// A band whose points were edited to another length still lies between its limits: a slide writes the
// preset's band, whose travel is the room between the limits less its length, so value 1 puts the end on the
// right limit.
TEST(PredefinedSelectionGeometry, ABandEditedToAnotherLengthTravelsAsThePresetsBand)
{
    auto const preset = waveOf(plainPoints);
    for (int const lastX : {2300, 3400})
    {
        SCOPED_TRACE(lastX);
        auto edited = plainPoints;
        edited[3].x = lastX;
        auto const wave = waveOf(edited);
        auto const geometry =
            PredefinedSelectionGeometry::make(plainSetup, wave->getPoints(), preset->getPoints());
        ASSERT_TRUE(geometry.has_value());
        EXPECT_EQ(geometry->travelSpan, 4400);

        geometry->moveBand(*wave, *preset, 1.0f);

        EXPECT_EQ(xsOf(wave->getPoints()), (std::vector<int>{1000, 6000, 5400, 6000}));
        EXPECT_EQ(geometry->bandEnd(wave->getPoints()), geometry->rightLimit(wave->getPoints()));
    }
}
