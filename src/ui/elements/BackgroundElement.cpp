/*
 * Paints a control's background in the colour given for the current control state. The rounded
 * outline is kept in cachedOutline, which both a resize and a style change clear, so
 * RoundedOutline rebuilds it on the next paint.
 */
#include "ui/elements/BackgroundElement.h"

#include "ui/elements/RoundedOutline.h"
#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

namespace Back = Attributes::BackgroundElement;

BackgroundElement::BackgroundElement(ServiceProvider& serviceProvider, StyleWrapper const& style)
    : ControlElement(serviceProvider)
{
    setStyle(style);
}

ConfigurableKind const& BackgroundElement::kind() const
{
    // Built once on first use and shared by every background element.
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Back::kind);
    return effective;
}

void BackgroundElement::applyStyle()
{
    cachedOutline.clear();
    // The outline may depend on the corner style, so it is dropped before repainting.
    repaint();
}

void BackgroundElement::paint(juce::Graphics& g)
{
    g.setColour(getStateColour(getControlState(), Back::colours));
    RoundedOutline::fill(g, getAttribute(Back::CORNERS), cachedOutline, getLocalBounds());
}
