/*
 * Paints a filled shape from its style: it takes the NORMAL colour and fills the outline that
 * CORNERS makes of the local bounds. Any style change simply repaints.
 */
#include "GallerySwatch.h"

#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

namespace Back = Attributes::BackgroundElement;

GallerySwatch::GallerySwatch(ServiceProvider& serviceProvider, StyleWrapper const& style,
                             std::optional<juce::Point<int>> size)
    : ConfigurableElement(serviceProvider), defaultSize(size)
{
    setStyle(style);
}

ConfigurableKind const& GallerySwatch::kind() const
{
    // Inherits the background element's kind, so the Back attributes resolve for this element.
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Back::kind);
    return effective;
}

void GallerySwatch::paint(juce::Graphics& g)
{
    g.setColour(getAttribute(Back::NORMAL));
    g.fillPath(getAttribute(Back::CORNERS).createOutline(getLocalBounds().toFloat()));
}
