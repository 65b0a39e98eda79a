/*
 * Paints a ring element in a 40 by 40 composite control, driven by a float state, and checks which
 * angles of the band are drawn. The ring spans -135 to 135 degrees from twelve o'clock, so a
 * normalised value v ends at -135 + 270 v degrees. The range function on its own is checked for
 * argument order and for clamping at zero.
 */
#include "ui/elements/RingElement.h"

#include "state/FloatState.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/CompositeControl.h"
#include "ui/elements/ElementStyles.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The pixel at a distance from the centre of a 40 x 40 ring, at an angle in degrees from twelve o'clock,
// clockwise.
juce::Colour pixelAt(juce::Image const& image, float radius, float degrees)
{
    // Angles run clockwise from twelve o'clock, so x grows with the sine and y shrinks with the
    // cosine, y pointing down.
    const float angle = juce::degreesToRadians(degrees);
    // Taking 0.5 away before rounding picks the pixel whose centre lies nearest the point.
    return image.getPixelAt(juce::roundToInt(20.0f + radius * std::sin(angle) - 0.5f),
                            juce::roundToInt(20.0f - radius * std::cos(angle) - 0.5f));
}

class RingElementTest : public ::testing::Test
{
protected:
    // Members are initialised in this order, so the services and the value exist before the
    // control and the ring use them.
    UiDomainInstance ui;
    ElementStyles& sheet = ui.registerSheet(std::make_unique<ElementStyles>());
    FloatState value{0.5f};
    CompositeControl control{ui.services(), ValueAdapterCarrier(&value), nullptr};
    RingElement* ring =
        new RingElement(ui.services(), RingElement::range(-135.0f, 135.0f), &ElementStyles::ringStyle);

    RingElementTest()
    {
        // The ring is added as the control's front element and reads the control's value.
        control.addElement(ElementNames::FRONT, ring);
        control.setSize(40, 40);
    }

    juce::Image paint() { return control.createComponentSnapshot(control.getLocalBounds(), true, 1.0f); }
};
} // namespace

TEST_F(RingElementTest, HalfTheValueFillsTheBandFromLowerLeftToTwelveOClock)
{
    const auto image = paint();
    // At 0.5 the span ends at -135 + 135 = 0 degrees, so -8 is still inside it; radius 18 lies in
    // the 4-pixel band and radius 14 inside the ring's hole.
    for (const float degrees : {-130.0f, -120.0f, -90.0f, -45.0f, -8.0f})
    {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(pixelAt(image, 18.0f, degrees), ElementStyles::ring);
        EXPECT_EQ(pixelAt(image, 14.0f, degrees).getAlpha(), 0);
    }
    // -160 lies before the start and 10 lies past the end.
    for (const float degrees : {-160.0f, 10.0f, 45.0f, 90.0f, 135.0f, 180.0f})
    {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(pixelAt(image, 18.0f, degrees).getAlpha(), 0);
    }
    // From x = 22 rightwards the drawn half never reaches, including its antialiased edge at
    // twelve o'clock.
    for (int y = 0; y < 40; ++y)
        for (int x = 22; x < 40; ++x)
            ASSERT_EQ(image.getPixelAt(x, y).getAlpha(), 0) << x << ", " << y;
}

TEST_F(RingElementTest, TheValueSetsTheSpan)
{
    // A value of zero gives an empty span, so nothing is painted.
    value.setNormalisedValue(0.0f, {});
    auto image = paint();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(image.getPixelAt(x, y).getAlpha(), 0) << x << ", " << y;

    value.setNormalisedValue(1.0f, {});
    image = paint();
    for (const float degrees : {-130.0f, -90.0f, 0.0f, 90.0f, 130.0f})
        EXPECT_EQ(pixelAt(image, 18.0f, degrees), ElementStyles::ring) << degrees;
    // Even at full value, six o'clock stays outside the -135 to 135 span.
    EXPECT_EQ(pixelAt(image, 18.0f, 180.0f).getAlpha(), 0);
}

TEST(RingElement, RangeTakesTheAnglesInEitherOrder)
{
    const auto forward = RingElement::range(-135.0f, 135.0f);
    const auto backward = RingElement::range(135.0f, -135.0f);
    const float start = juce::degreesToRadians(-135.0f);
    for (const float value : {-1.0f, 0.0f, 0.5f, 1.0f})
    {
        // Swapping the two angles gives the same range at every value, each starting at -135
        // degrees.
        EXPECT_EQ(forward(value), backward(value));
        EXPECT_EQ(forward(value).getStart(), start);
    }
    EXPECT_TRUE(forward(0.0f).isEmpty());
    // Values at or below zero give an empty range.
    EXPECT_TRUE(forward(-1.0f).isEmpty());
    EXPECT_NEAR(forward(0.5f).getEnd(), 0.0f, 1e-6f);
    // At full value the range covers all 270 degrees.
    EXPECT_NEAR(forward(1.0f).getLength(), juce::degreesToRadians(270.0f), 1e-5f);
}
