/*
 * Paints gradient elements going both ways and checks that the first and last columns come near
 * the style's two colours.
 */
#include "ui/elements/GradientElement.h"

#include "ui/UiDomainInstance.h"
#include "ui/elements/ElementStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

namespace
{
class GradientElementTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    ElementStyles& sheet = ui.registerSheet(std::make_unique<ElementStyles>());

    juce::Image paint(GradientElement& gradient)
    {
        // The snapshot is taken at scale 1, so image pixels match component coordinates.
        return gradient.createComponentSnapshot(gradient.getLocalBounds(), true, 1.0f);
    }

    static bool near(juce::Colour a, juce::Colour b)
    {
        // Each channel may differ by up to 15, since the end columns are already slightly blended.
        return std::abs(a.getRed() - b.getRed()) < 16 && std::abs(a.getGreen() - b.getGreen()) < 16 &&
               std::abs(a.getBlue() - b.getBlue()) < 16;
    }
};
} // namespace

TEST_F(GradientElementTest, RunsFromTheFirstColourToTheSecond)
{
    GradientElement toRight(ui.services(), GradientElement::toRight(), &ElementStyles::gradient);
    toRight.setSize(100, 20);
    auto image = paint(toRight);
    // Going right, the first colour is at column 0 and the second at column 99.
    EXPECT_TRUE(near(image.getPixelAt(0, 10), ElementStyles::first));
    EXPECT_TRUE(near(image.getPixelAt(99, 10), ElementStyles::second));

    GradientElement toLeft(ui.services(), GradientElement::toLeft(), &ElementStyles::gradient);
    toLeft.setSize(100, 20);
    image = paint(toLeft);
    // Going left, the same style gives the colours in reverse.
    EXPECT_TRUE(near(image.getPixelAt(0, 10), ElementStyles::second));
    EXPECT_TRUE(near(image.getPixelAt(99, 10), ElementStyles::first));
}
