#include "ui/elements/GradientElement.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/MouseGestures.h"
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
        return gradient.createComponentSnapshot(gradient.getLocalBounds(), true, 1.0f);
    }

    static bool near(juce::Colour a, juce::Colour b)
    {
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
    EXPECT_TRUE(near(image.getPixelAt(0, 10), ElementStyles::first));
    EXPECT_TRUE(near(image.getPixelAt(99, 10), ElementStyles::second));

    GradientElement toLeft(ui.services(), GradientElement::toLeft(), &ElementStyles::gradient);
    toLeft.setSize(100, 20);
    image = paint(toLeft);
    EXPECT_TRUE(near(image.getPixelAt(0, 10), ElementStyles::second));
    EXPECT_TRUE(near(image.getPixelAt(99, 10), ElementStyles::first));
}

// The fill follows the control state ("A_OVER" while the pointer is over) and the element's size.
TEST_F(GradientElementTest, TheFillFollowsTheStateAndTheSize)
{
    MouseGestures gestures;
    ClickControl control(ui.services(), {});
    auto* gradient = new GradientElement(ui.services(), GradientElement::toRight(), &ElementStyles::gradient);
    control.addElement(ElementNames::FRONT, gradient);
    control.setSize(100, 20);
    EXPECT_TRUE(near(paint(*gradient).getPixelAt(0, 10), ElementStyles::first));

    MouseGestures::enter(control);
    ASSERT_EQ(control.getControlState(), ControlState::OVER);
    EXPECT_TRUE(near(paint(*gradient).getPixelAt(0, 10), ElementStyles::firstOver));

    control.setSize(200, 20);
    const auto wider = paint(*gradient);
    EXPECT_TRUE(near(wider.getPixelAt(0, 10), ElementStyles::firstOver));
    EXPECT_TRUE(near(wider.getPixelAt(199, 10), ElementStyles::second));
    EXPECT_FALSE(near(wider.getPixelAt(99, 10), ElementStyles::second));
}
