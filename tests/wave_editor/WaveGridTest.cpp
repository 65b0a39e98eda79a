/*
 * Paints a WaveGrid into an image and identifies its lines by colour. Each line kind gets its own
 * style colour, the tests count the painted columns or rows in each colour, and from the counts
 * they show which lines are drawn over which, how the note grid replaces the value lines, and
 * which colours an empty style falls back to. The grid reads its divisions from a WaveGridUtil
 * bound to the UI document's wave settings, so changing a setting changes the next paint.
 */
#include "wave_editor/WaveGrid.h"

#include "document/PluginState.h"
#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/style/Attributes.h"
#include "wave_editor/WaveGridUtil.h"

#include <gtest/gtest.h>

namespace wave_grid_test
{
namespace
{
namespace Grid = Attributes::WaveGrid;

// Each kind has its own opaque colour, so one pixel tells which line was painted last at that
// spot.
juce::Colour const narrow{0xFF100000};
juce::Colour const medium{0xFF200000};
juce::Colour const wide{0xFF300000};
juce::Colour const wideHorizontal{0xFF400000};
juce::Colour const notes{0xFF500000};

// A grid 385 pixels wide with insets of 0 and 1: 384 pixels, 6 per cell of 64.
class WaveGridTest : public ::testing::Test
{
protected:
    WaveGridTest()
    {
        grid.setVariants({AttributeList{{Grid::NARROW, narrow},
                                        {Grid::MEDIUM, medium},
                                        {Grid::WIDE_VERTICAL, wide},
                                        {Grid::WIDE_HORIZONTAL, wideHorizontal},
                                        {Grid::NOTE_LINES, notes}}});
        grid.setInsets({0, 0, 0, 1});
        grid.setBounds(0, 0, 385, 97);
    }

    void show(BoolState& setting, bool on) { setting.getModifier().setValue(on, StateUpdateContext{}); }

    // The columns of the top row painted in the colour.
    std::vector<int> columnsIn(juce::Colour colour) const
    {
        // PaintedImage::of takes a non-const grid, while this helper is const.
        auto const image = PaintedImage::of(const_cast<WaveGrid&>(grid));
        std::vector<int> columns;
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, 50) == colour)
                columns.push_back(x);
        return columns;
    }

    UiDomainInstance ui;
    WaveSettingsState& settings = ui.instance.uiDocument().waveSettings;
    WaveGridUtil util{settings, false};
    WaveGrid grid{ui.services(), util, WaveGrid::defaultPainter};
};
} // namespace

TEST_F(WaveGridTest, CoarserLinesAreDrawnOverFinerOnes)
{
    // Computes the divisions before the first paint.
    util.updateDivisions();
    struct Case
    {
        bool triplets;
        size_t wideLines, mediumLines, narrowLines;
    };
    // Without triplets there are 64 cells of 6 pixels, so lines at 0, 6, …, 384 make 65 columns.
    // Every 16th is wide (5), every 4th is medium (17 − 5 = 12) and the rest are narrow (65 − 17 =
    // 48). Triplets give 48 cells of 8 pixels: 4 wide, 13 − 4 = 9 medium and 49 − 13 = 36 narrow.
    for (auto const& c : {Case{false, 5, 16 + 1 - 5, 64 + 1 - 17}, Case{true, 4, 12 + 1 - 4, 48 + 1 - 13}})
    {
        SCOPED_TRACE(c.triplets);
        show(settings.showTripletGrid, c.triplets);
        EXPECT_EQ(columnsIn(wide).size(), c.wideLines);
        EXPECT_EQ(columnsIn(medium).size(), c.mediumLines);
        EXPECT_EQ(columnsIn(narrow).size(), c.narrowLines);
        // The last line is at column 384, the last pixel of the 385-pixel-wide grid.
        EXPECT_EQ(columnsIn(wide).front(), 0);
        EXPECT_EQ(columnsIn(wide).back(), 384);
    }
}

TEST_F(WaveGridTest, TheNoteGridDrawsSemitonesInPlaceOfTheValueLines)
{
    // Column 3 lies between the vertical lines at 0 and 6, so only horizontal lines are counted.
    auto const rowsIn = [this](juce::Colour colour)
    {
        auto const image = PaintedImage::of(grid);
        int rows = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            rows += image.getPixelAt(3, y) == colour ? 1 : 0;
        return rows;
    };
    EXPECT_EQ(rowsIn(wideHorizontal), 5);
    EXPECT_EQ(rowsIn(notes), 0);

    show(settings.showNoteGrid, true);
    EXPECT_EQ(rowsIn(wideHorizontal), 0);
    // Semitones are 1/12 of a value unit, so the value range −1 to 1 holds 24 steps and 25 lines,
    // and the 5 wide value lines are gone.
    EXPECT_EQ(rowsIn(notes), 25);
}

TEST_F(WaveGridTest, AnEmptyStyleDrawsTheDefaultColours)
{
    grid.setVariants({AttributeList{}});
    auto const image = PaintedImage::of(grid);
    // Without attributes the grid uses its built-in colours. Column 6 has only a narrow line,
    // column 24 (4 cells) narrow and medium, and column 0 all three. The tolerances allow for how
    // the renderer blends.
    juce::Colour const narrowDefault{0x08FFFFFF}, mediumDefault{0x0DFFFFFF}, wideDefault{0x14FFFFFF};
    auto const alphaAt = [&image](int x) { return static_cast<int>(image.getPixelAt(x, 50).getAlpha()); };
    auto const alphaOf = [](juce::Colour colour) { return static_cast<int>(colour.getAlpha()); };
    // Each coarser line is drawn over the finer ones at its column (the renderer blends a little lighter).
    EXPECT_NEAR(alphaAt(6), alphaOf(narrowDefault), 1);
    EXPECT_NEAR(alphaAt(24), alphaOf(narrowDefault.overlaidWith(mediumDefault)), 4);
    EXPECT_NEAR(alphaAt(0), alphaOf(narrowDefault.overlaidWith(mediumDefault).overlaidWith(wideDefault)), 4);
}
} // namespace wave_grid_test
