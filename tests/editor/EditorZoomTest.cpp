/*
 * Checks the editor's zoom arithmetic: reading a stored scaling preference, choosing the largest
 * level a display allows, and scaling the 604 by 308 default size.
 */
#include "editor/EditorZoom.h"

#include <gtest/gtest.h>

namespace
{
juce::Point<int> const defaultSize{604, 308};

TEST(EditorZoom, TheStoredScalingCountsOnlyWhenItIsALevel)
{
    struct Case
    {
        char const* stored;
        int level;
    };
    // A leading space and a trailing percent sign are accepted, but any value that is not one of
    // 75 to 200 in steps of 25, such as 130 or 250, falls back to 100.
    for (auto const& [stored, level] :
         {Case{"150", 150}, Case{" 175", 175}, Case{"125%", 125}, Case{"75", 75}, Case{"200", 200},
          Case{"130", 100}, Case{"", 100}, Case{"abc", 100}, Case{"0", 100}, Case{"-100", 100},
          Case{"250", 100}})
        EXPECT_EQ(EditorZoom::fromPreference(stored), level) << stored;
}

TEST(EditorZoom, TheLargestFittingLevelLiesStrictlyBelowTheDisplaysLimit)
{
    struct Case
    {
        int width;
        int height;
        float hostScale;
        int level;
    };
    for (auto const& [width, height, hostScale, level] : {
             // Strictly below: a limit of exactly 150 gives 125, while 151 gives 150; a limit
             // under 75 still gets the smallest level.
             Case{1024, 768, 1.0f, 150},  // limit 167
             Case{1920, 1080, 1.0f, 200}, // limit 316
             Case{916, 2000, 1.0f, 125},  // limit exactly 150
             Case{923, 2000, 1.0f, 150},  // limit 151
             Case{1920, 1080, 2.0f, 150}, // limit 158
             Case{400, 300, 1.0f, 75},    // limit 64, still the smallest level
             Case{1280, 800, 1.5f, 125},  // limit 140
         })
        EXPECT_EQ(EditorZoom::largestFitting({0, 0, width, height}, hostScale, defaultSize), level)
            << width << " x " << height << " at " << hostScale;
}

TEST(EditorZoom, SizesAreTruncated)
{
    EXPECT_EQ(EditorZoom::scaledSize(defaultSize, 125), (juce::Point<int>{755, 385}));
    EXPECT_EQ(EditorZoom::scaledSize(defaultSize, 175), (juce::Point<int>{1057, 539}));
    EXPECT_EQ(EditorZoom::scaledSize(defaultSize, 75), (juce::Point<int>{453, 231}));
}
} // namespace
