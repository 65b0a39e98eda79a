/*
 * Checks the Placement types. Each one sets only the parts of a component's bounds it names, and
 * unset or incomplete parts leave the start bounds as they are. The conversions between anchor
 * kinds carry unset through any arithmetic that uses it instead of computing with it.
 */
#include "ui/base/Bounds.h"
#include "ui/base/TopCenter.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopLeftHeight.h"
#include "ui/base/TopLeftWidth.h"
#include "ui/base/TopRight.h"
#include "ui/base/TopRightWidth.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace
{
// Every case places a fresh component that starts from these bounds.
juce::Rectangle<int> const start{7, 9, 50, 20};

// Returns the bounds a fresh component has after the placement is applied to start.
juce::Rectangle<int> placed(Placement const& placement)
{
    juce::Component component;
    component.setBounds(start);
    placement.place(component);
    return component.getBounds();
}

TEST(Placement, PlacesByItsAnchorAndKeepsWhatItLeavesOpen)
{
    struct Case
    {
        char const* name;
        std::function<juce::Rectangle<int>()> place;
        juce::Rectangle<int> expected;
    };
    // TopRight(200, 10) moves the right edge to 200, so with width 50 x is 150. TopRightWidth with
    // no width leaves everything as it was, even its x of 200. TopRightWidth(200, unset, 40) gives
    // x 160 and keeps y 9. TopCenter(100, 5) gives 100 − 25 = 75.
    std::vector<Case> const cases{
        {"plain placement", [] { return placed(Placement()); }, start},
        {"TopLeft open", [] { return placed(TopLeft(unset, unset)); }, start},
        {"TopLeft", [] { return placed(TopLeft(1, unset)); }, {1, 9, 50, 20}},
        {"Bounds open", [] { return placed(Bounds(unset, unset, unset, unset)); }, start},
        {"Bounds", [] { return placed(Bounds(1, 2, unset, 4)); }, {1, 2, 50, 4}},
        {"TopRight", [] { return placed(TopRight(200, 10)); }, {150, 10, 50, 20}},
        {"TopRight open x", [] { return placed(TopRight(unset, 10)); }, {7, 10, 50, 20}},
        {"TopRightWidth open width", [] { return placed(TopRightWidth(200, unset, unset)); }, start},
        {"TopRightWidth", [] { return placed(TopRightWidth(200, unset, 40)); }, {160, 9, 40, 20}},
        {"TopRightWidth open x", [] { return placed(TopRightWidth(unset, 3, 40)); }, {7, 3, 40, 20}},
        {"TopCenter", [] { return placed(TopCenter(100, 5)); }, {75, 5, 50, 20}},
        {"TopCenter open", [] { return placed(TopCenter(unset, unset)); }, start},
        {"TopLeftWidth", [] { return placed(TopLeftWidth(unset, 1, 30)); }, {7, 1, 30, 20}},
        {"TopLeftHeight", [] { return placed(TopLeftHeight(2, unset, 30)); }, {2, 9, 50, 30}},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.place(), c.expected) << c.name;

    // With an odd width 31, the left edge is 100 − 15 = 85: half the width, rounded down.
    juce::Component odd;
    odd.setBounds(0, 0, 31, 8);
    TopCenter(100, 5).place(odd);
    EXPECT_EQ(odd.getBounds(), juce::Rectangle<int>(85, 5, 31, 8));
}

TEST(Placement, ConvertsWithGuardedArithmetic)
{
    // An unset x, or an unset width in the next line, makes the derived x unset too.
    EXPECT_EQ(TopLeft(unset, 7).toTopRight(30), TopRight(unset, 7));
    EXPECT_EQ(TopLeft(10, 7).toTopRight(unset), TopRight(unset, 7));
    // Converting to its own kind ignores the width argument.
    EXPECT_EQ(TopLeft(10, 7).toTopLeft(99), TopLeft(10, 7));
    // The right edge is 10 + 30 = 40.
    EXPECT_EQ(TopLeft(10, 7).toTopRightWidth(30), TopRightWidth(40, 7, 30));
    EXPECT_EQ(TopLeft(10, 7).toBounds(30, 5), Bounds(10, 7, 30, 5));

    // The left edge is 40 − 30 = 10.
    EXPECT_EQ(TopRight(40, 7).toTopLeft(30), TopLeft(10, 7));
    EXPECT_EQ(TopRight(unset, 7).toTopLeftWidth(30), TopLeftWidth(unset, 7, 30));
    EXPECT_EQ(TopRight(40, 7).toTopRight(99), TopRight(40, 7));
    EXPECT_EQ(TopRight(40, 7).toTopRightWidth(30), TopRightWidth(40, 7, 30));
    EXPECT_EQ(TopRight(40, unset).toBounds(30, 5), Bounds(10, unset, 30, 5));

    // The left edge is 100 − 15 = 85. The right edge below is 100 + 15 = 115, one less than 85 +
    // 31.
    EXPECT_EQ(TopCenter(100, 7).toTopLeft(31), TopLeft(85, 7));
    EXPECT_EQ(TopCenter(100, 7).toTopRight(31), TopRight(115, 7));
    EXPECT_EQ(TopCenter(unset, 7).toTopLeftWidth(31), TopLeftWidth(unset, 7, 31));
    EXPECT_EQ(TopCenter(100, 7).toTopRightWidth(31), TopRightWidth(115, 7, 31));
    EXPECT_EQ(TopCenter(100, 7).toBounds(31, 5), Bounds(85, 7, 31, 5));

    EXPECT_EQ(TopLeftWidth(10, 0, 30).toBounds(20), Bounds(10, 0, 30, 20));
    EXPECT_EQ(TopLeftWidth(10, 0, 30).toTopRight(), TopRight(40, 0));
    // An unset width makes the derived x unset as well.
    EXPECT_EQ(TopLeftWidth(10, 0, unset).toTopRightWidth(), TopRightWidth(unset, 0, unset));
    EXPECT_EQ(TopLeftWidth(10, 0, 30).toTopLeft(), TopLeft(10, 0));
    EXPECT_EQ(TopRightWidth(40, 0, 30).toTopLeft(), TopLeft(10, 0));
    EXPECT_EQ(TopRightWidth(40, 0, unset).toTopLeftWidth(), TopLeftWidth(unset, 0, unset));
    EXPECT_EQ(TopRightWidth(40, 0, 30).toTopRight(), TopRight(40, 0));
    // The left edge is 40 − 30 = 10, and the height comes from the argument.
    EXPECT_EQ(TopRightWidth(40, 0, 30).toBounds(20), Bounds(10, 0, 30, 20));
    EXPECT_EQ(TopRightWidth(40, 0, unset).getWidth(), unset);

    EXPECT_EQ(TopLeftHeight(10, 0, 20).toBounds(30), Bounds(10, 0, 30, 20));
    EXPECT_EQ(TopLeftHeight(10, 0, unset).getHeight(), unset);
}
} // namespace
