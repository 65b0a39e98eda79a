/*
 * Measures and paints label elements to check how their borders add to the glyph width and height,
 * and how a long text is kept inside the borders.
 */
#include "ui/elements/LabelElement.h"

#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/ControlStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

namespace
{
class LabelElementTest : public ::testing::Test
{
public:
    LabelElement label(LabelText const& text, StyleWrapper const& style)
    {
        // The label is built straight into the return value.
        return {ui.services(), text, style};
    }

    UiDomainInstance ui;
    ControlStyles& sheet = ui.registerSheet(std::make_unique<ControlStyles>());
};
} // namespace

TEST_F(LabelElementTest, MeasuresItsGlyphsAndBordersTwoPixelsWider)
{
    auto const font = createFont(2, juce::Font::bold);
    // The width is measured in the same font the label styles use, so expected sizes follow from
    // it.
    auto const width = font.getStringWidthFloat("MIX 50 %"); // spaces included
    ASSERT_GT(width, 40.0f);

    // The plain label adds 2 to the truncated glyph width, with a height of 14.
    EXPECT_EQ(label("MIX 50 %", &ControlStyles::stateLabel).getDefaultSize(),
              juce::Point<int>(static_cast<int>(width) + 2, 14));
    // The bordered label adds 4 before truncating, then 2 more, and is one pixel taller: its
    // borders give 4 across and 1 down.
    EXPECT_EQ(label("MIX 50 %", &ControlStyles::borderedLabel).getDefaultSize(),
              juce::Point<int>(static_cast<int>(width + 4.0f) + 2, 15));
    // An empty text measures its borders only.
    EXPECT_EQ(label("", &ControlStyles::stateLabel).getDefaultSize(), juce::Point<int>(2, 0));
    EXPECT_EQ(label("", &ControlStyles::borderedLabel).getDefaultSize(), juce::Point<int>(6, 1));
    // A value text without a control to take the value from is empty.
    EXPECT_EQ(label(std::function<juce::String(float)>(), &ControlStyles::stateLabel).getDefaultSize(),
              juce::Point<int>(2, 0));
}

TEST_F(LabelElementTest, FitsOneLineIntoItsAreaLessTheRoundedBorders)
{
    auto bordered = label("MIX", &ControlStyles::borderedLabel);
    bordered.setSize(50, 20);
    // At 50 by 20, the borders leave 2 pixels on each side and 1 at the bottom: 50 - 4 = 46 wide
    // and 20 - 1 = 19 high.
    EXPECT_EQ(bordered.getTextArea(), juce::Rectangle<int>(2, 0, 46, 19));

    // Too long a text stays within the area: shortened, never drawn over the borders.
    auto wide = label("A TEXT MUCH TOO LONG FOR THIS LABEL", &ControlStyles::wideBorderLabel);
    wide.setSize(60, 20);
    auto const image = PaintedImage::of(wide);
    // Scans columns x0 up to but not including x1, over every row, for any pixel that is not fully
    // transparent.
    auto inked = [&](int x0, int x1)
    {
        for (int y = 0; y < 20; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.getPixelAt(x, y).getAlpha() != 0)
                    return true;
        return false;
    };
    // The wide border keeps 10 pixels bare on each side of the 60-pixel label, with the ink
    // between them.
    EXPECT_FALSE(inked(0, 10));
    EXPECT_FALSE(inked(50, 60));
    EXPECT_TRUE(inked(10, 50));
}
