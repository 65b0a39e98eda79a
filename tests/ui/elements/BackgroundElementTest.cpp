/*
 * Paints background elements into images and checks their corners against the style's radius and
 * corner flags. Pixels are judged as filled or empty with a tolerance, since rounded edges are
 * antialiased.
 */
#include "ui/elements/BackgroundElement.h"

#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/ControlStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

namespace
{
class BackgroundElementTest : public ::testing::Test
{
public:
    juce::Image paint(StyleWrapper const& style, int width, int height)
    {
        // The element lives only for this call; the returned image outlives it.
        BackgroundElement back(ui.services(), style);
        back.setSize(width, height);
        return PaintedImage::of(back);
    }

    UiDomainInstance ui;
    ControlStyles& sheet = ui.registerSheet(std::make_unique<ControlStyles>());
};

// Edges are antialiased: a pixel counts as filled or empty within a small tolerance.
bool filled(juce::Colour pixel)
{
    // Filled means nearly opaque, with red within 4 of the normal control colour.
    return pixel.getAlpha() > 0xf0 && std::abs(pixel.getRed() - ControlColours::normal.getRed()) < 4;
}

bool empty(juce::Colour pixel)
{
    return pixel.getAlpha() < 0x10;
}
} // namespace

TEST_F(BackgroundElementTest, APillRoundsWithHalfTheShorterSideAndFollowsItsSize)
{
    BackgroundElement pill(ui.services(), &ControlStyles::pillBack);
    pill.setSize(80, 24);
    auto image = PaintedImage::of(pill);
    // With a radius of 12, the corner circle is centred at (12, 12); (2, 2) lies about 14.1 from
    // that centre, outside it, while (5, 5) lies about 9.9 away, inside.
    EXPECT_TRUE(empty(image.getPixelAt(2, 2))); // outside a radius of 12
    EXPECT_TRUE(filled(image.getPixelAt(5, 5)));
    // The middle of the top edge is filled right to the border, since the rounding reaches only
    // the corners.
    EXPECT_TRUE(filled(image.getPixelAt(40, 0)));

    pill.setSize(80, 40);
    image = PaintedImage::of(pill);
    // At 80 by 40 the radius becomes 20: (4, 4) lies about 22.6 from (20, 20), outside, and (8, 8)
    // about 17, inside.
    EXPECT_TRUE(empty(image.getPixelAt(4, 4))); // outside a radius of 20: the outline was rebuilt
    EXPECT_TRUE(filled(image.getPixelAt(8, 8)));
}

TEST_F(BackgroundElementTest, OnlyFlaggedCornersAreRound)
{
    // Top-left and bottom-right corners are round here; the other two are square to the pixel.
    auto const image = paint(&ControlStyles::diagonalBack, 80, 24);
    EXPECT_TRUE(empty(image.getPixelAt(0, 0)));
    EXPECT_TRUE(filled(image.getPixelAt(79, 0)));
    EXPECT_TRUE(filled(image.getPixelAt(0, 23)));
    EXPECT_TRUE(empty(image.getPixelAt(79, 23)));
}

TEST_F(BackgroundElementTest, ARadiusOfZeroOrNoFlagFillsTheWholeArea)
{
    for (auto const& style :
         {StyleWrapper(&ControlStyles::stateBack), StyleWrapper(&ControlStyles::unflaggedBack)})
    {
        auto const image = paint(style, 30, 10);
        EXPECT_TRUE(filled(image.getPixelAt(0, 0)));
        EXPECT_TRUE(filled(image.getPixelAt(29, 9)));
    }
    // A default style wrapper paints nothing, even in the middle.
    EXPECT_TRUE(empty(paint(StyleWrapper(), 30, 10).getPixelAt(15, 5)));
}
