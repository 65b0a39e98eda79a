/*
 * Draws a plain panel area. paint fills the style's BACK colour through RoundedOutline, using a
 * cached outline that resizing and restyling clear. addDialogBox creates such a box in the panel
 * style inside a dialog's panel.
 */
#include "ui/elements/Box.h"

#include "ui/base/Bounds.h"
#include "ui/elements/RoundedOutline.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"

namespace BoxAttributes = Attributes::Box;

Box::Box(ServiceProvider& serviceProvider, StyleWrapper const& style) : ConfigurableElement(serviceProvider)
{
    // false, true: the box itself lets clicks through, while its children still receive them.
    setInterceptsMouseClicks(false, true);
    setStyle(style);
}

ConfigurableKind const& Box::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(BoxAttributes::kind);
    return effective;
}

void Box::resized()
{
    cachedOutline.clear();
    repaint();
}

void Box::applyStyle()
{
    cachedOutline.clear();
    repaint();
}

void Box::paint(juce::Graphics& g)
{
    auto const colour = getAttribute(BoxAttributes::BACK);
    // A fully transparent colour returns before the outline is built, so the cache stays empty.
    if (colour.getAlpha() == 0)
        return;
    g.setColour(colour);
    RoundedOutline::fill(g, getAttribute(BoxAttributes::CORNERS), cachedOutline, getLocalBounds());
}

Box& addDialogBox(Box& panel, juce::Rectangle<int> area)
{
    auto* box = new Box(panel.getServices(), &BaseStyles::panelBox);
    // The new box takes the panel's services and is added at the given rectangle.
    box->addTo(panel, Bounds(area));
    return *box;
}
