/*
 * Tests how rows with given heights are split into columns at section ends, so that no section is
 * ever split across two columns.
 */
#include "ui/menus/SectionColumns.h"

#include <gtest/gtest.h>

TEST(SectionColumns, BreaksOnlyAfterWholeSectionsThatFill)
{
    struct Case
    {
        char const* what;
        std::vector<int> heights;
        std::vector<int> sectionEnds;
        int maxHeight;
        std::vector<int> breaks;
    };
    // The main menu: trigger, preset, scaling with six levels, help.
    std::vector<int> const mainMenu{29, 19, 19, 3,  29, 19, 19, 3,  29, 19, 19,
                                    19, 19, 19, 19, 3,  29, 19, 19, 19, 3};
    // Each end is the index of the last row of its section, and a break is reported as that index.
    std::vector<int> const mainMenuEnds{3, 7, 15, 20};
    // At 300 the first three sections total 286 and adding 89 would exceed, so a break falls at
    // row 15. At 150, 140 plus 146 would exceed, giving a break at 7, and 146 plus 89 gives
    // another at 15. A section of 210 still forms one column.
    Case const cases[] = {
        {"fits", mainMenu, mainMenuEnds, 800, {}},
        {"the last section moves", mainMenu, mainMenuEnds, 300, {15}},
        {"a section never parts from its header", mainMenu, mainMenuEnds, 150, {7, 15}},
        {"a section taller than a column stays whole", {10, 200, 10, 10}, {1, 3}, 100, {1}},
        {"ends out of range are ignored", {10, 10}, {5, 1}, 5, {}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(SectionColumns::breaks(c.heights, c.sectionEnds, c.maxHeight), c.breaks) << c.what;
}
