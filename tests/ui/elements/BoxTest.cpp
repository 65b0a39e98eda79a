/*
 * Checks that a dialog box added to a panel sits at its bounds and paints the box colour within
 * rounded corners, and that clicks pass through both the panel and the box except where a child
 * control lies.
 */
#include "ui/elements/Box.h"

#include "ui/PaintedImage.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/ControlStyles.h"
#include "ui/controls/ReactiveControl.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

TEST(Box, FramesDialogAreasAndLetsClicksThroughToItsChildren)
{
    UiDomainInstance ui;
    ui.registerSheet(std::make_unique<ControlStyles>());
    Box panel(ui.services(), StyleWrapper());
    panel.setSize(200, 100);
    panel.setVisible(true);
    // The framed area becomes a visible child of the panel at exactly the given bounds.
    auto& framed = addDialogBox(panel, {10, 20, 80, 40});
    EXPECT_EQ(framed.getParentComponent(), &panel);
    EXPECT_EQ(framed.getBounds(), juce::Rectangle<int>(10, 20, 80, 40));
    EXPECT_TRUE(framed.isVisible());

    // The unstyled panel draws nothing at all; the framed area its colour inside its rounded corners.
    auto const image = PaintedImage::of(panel);
    EXPECT_EQ(image.getPixelAt(5, 5), juce::Colour());
    // (10, 20) is the framed area's top-left corner, left empty by its rounding.
    EXPECT_EQ(image.getPixelAt(10, 20), juce::Colour());
    EXPECT_EQ(image.getPixelAt(50, 40), ControlColours::box);

    auto* control = new ReactiveControl(ui.services(), {});
    control->setBounds(10, 10, 20, 20);
    framed.addAndMakeVisible(control);
    // The control sits at (10, 10) in the framed area, so it covers panel points (20, 30) to (40,
    // 50).
    EXPECT_EQ(panel.getComponentAt(25, 35), control);
    // A point inside the framed area but away from the control finds no component, so neither the
    // panel nor the box takes the click.
    EXPECT_EQ(panel.getComponentAt(70, 50), nullptr);
}
