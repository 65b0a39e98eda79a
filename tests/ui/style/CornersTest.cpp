/*
 * Checks how Corners chooses a radius for an area, and that its outline stays square when there is
 * no radius or no flagged corner.
 */
#include "ui/style/Corners.h"

#include <gtest/gtest.h>

namespace
{
// A 40 by 16 area, whose shorter side is 16.
juce::Rectangle<float> const area{0.0f, 0.0f, 40.0f, 16.0f};

TEST(Corners, FullyRoundUsesHalfTheShorterSide)
{
    Corners const pill{Corners::fullyRound};
    EXPECT_EQ(Corners::fullyRound, -3.4028235e38f);
    EXPECT_TRUE(pill.isRounded());
    // Fully round takes half of the shorter side: 16 / 2 = 8.
    EXPECT_EQ(pill.radiusFor(area), 8.0f);
    // An explicit radius is used as given, here 6 out of a possible 8.
    EXPECT_EQ(Corners{6.0f}.radiusFor(area), 6.0f);
}

TEST(Corners, DrawSquareWithoutRadiusOrFlaggedCorner)
{
    struct Case
    {
        Corners corners;
        bool rounded;
    };
    // Three cases: no radius; a radius with no corner flagged; a radius with one corner flagged.
    // Only the last counts as rounded.
    for (auto const& [corners, rounded] :
         {Case{Corners{}, false}, Case{Corners{6.0f, false, false, false, false}, false},
          Case{Corners{6.0f, false, false, true, false}, true}})
    {
        EXPECT_EQ(corners.isRounded(), rounded);
        // A square outline reaches the very corner of the area; a rounded one does not.
        EXPECT_EQ(corners.createOutline(area).contains(39.9f, 15.9f), !rounded);
    }
}
} // namespace
