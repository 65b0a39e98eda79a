/*
 * Tests how WaveGridUtil divides time and value, reading the triplet and note-grid settings from a
 * WaveSettingsState. A time cell is 8192/64 = 128 wide, or 8192/48 with triplets. Values snap to
 * eighths, or to twelfths with the note grid unless the util was built to ignore the note grid.
 * Changing a setting updates the divisions at once, with no further call.
 */
#include "wave_editor/WaveGridUtil.h"

#include "document/DocumentServices.h"
#include "document/WaveSettingsState.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
class WaveGridUtilTest : public ::testing::Test
{
protected:
    void show(BoolState& setting, bool on) { setting.getModifier().setValue(on, StateUpdateContext{}); }

    DocumentServices services;
    WaveSettingsState settings{services.get()};
    // The second argument false lets this util follow the note grid.
    WaveGridUtil util{settings, false};
};
} // namespace

TEST_F(WaveGridUtilTest, TimeCellsAndSnapsFollowTheTripletGrid)
{
    struct Case
    {
        bool triplets;
        int x;
        std::pair<int, int> cell;
        int snapped;
    };
    // 200 without triplets lies in cell 128–256 and is nearer 256. With triplets the cell is
    // 170–341 and 200 snaps to 170. 192 is the midpoint of 128 and 256 and snaps down to 128. 8192
    // opens a cell past the end and stays at 8192.
    for (auto const& c : {Case{false, 200, {128, 256}, 256}, Case{true, 200, {170, 341}, 170},
                          Case{false, 8192, {8192, 8320}, 8192}, Case{false, 0, {0, 128}, 0},
                          Case{false, 192, {128, 256}, 128}, Case{true, 8191, {8021, 8192}, 8192}})
    {
        SCOPED_TRACE(testing::Message() << c.triplets << " " << c.x);
        show(settings.showTripletGrid, c.triplets);
        EXPECT_EQ(util.cellAt(c.x), c.cell);
        EXPECT_EQ(util.snapX(c.x), c.snapped);
    }
}

TEST_F(WaveGridUtilTest, ValuesSnapToEighthsOrToSemitonesWithTheNoteGrid)
{
    struct Case
    {
        bool notes;
        float y;
        float snapped;
    };
    // 0.0625 is the midpoint between 0 and 0.125 and snaps down to 0. With the note grid 0.05
    // passes the half-step of 1/24 and goes to 1/12, while 0.04 falls back to 0.
    for (auto const& c : {Case{false, 0.0625f, 0.0f}, Case{false, 0.07f, 0.125f}, Case{false, -0.99f, -1.0f},
                          Case{true, 0.05f, 1.0f / 12.0f}, Case{true, 0.04f, 0.0f}, Case{true, 1.0f, 1.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.notes << " " << c.y);
        show(settings.showNoteGrid, c.notes);
        EXPECT_FLOAT_EQ(util.snapY(c.y), c.snapped);
    }
}

TEST_F(WaveGridUtilTest, AnUtilThatIgnoresTheNoteGridKeepsItsEighths)
{
    // The true argument makes this util ignore the note grid, so it keeps snapping to eighths.
    WaveGridUtil plain{settings, true};
    show(settings.showNoteGrid, true);

    EXPECT_FALSE(plain.isNoteGridMode());
    EXPECT_FLOAT_EQ(plain.snapY(0.05f), 0.0f);
}

TEST_F(WaveGridUtilTest, TheTripletSettingChangesTheDivisionsAtOnce)
{
    EXPECT_EQ(util.timeCells(), 64);
    EXPECT_EQ(util.valueCells(), 16);

    show(settings.showTripletGrid, true);
    // Switching the setting alone updates d1 and the time cells, from 64 to 48 and back.
    EXPECT_EQ(util.d1, 3);
    EXPECT_EQ(util.d1 * util.d2, 12);
    EXPECT_EQ(util.timeCells(), 48);

    show(settings.showTripletGrid, false);
    EXPECT_EQ(util.timeCells(), 64);
}
