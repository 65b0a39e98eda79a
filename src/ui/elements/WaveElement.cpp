#include "ui/elements/WaveElement.h"

#include "ui/style/Attributes.h"

namespace Wave = Attributes::WaveElement;

WaveElement::WaveElement(ServiceProvider& services, StyleWrapper const& style) : ControlElement(services)
{
    setStyle(style);
    // A stroke through thousands of points: drawn once per change of path, state or scale, then copied.
    setBufferedToImage(true);
}

void WaveElement::paint(juce::Graphics& g)
{
    if (path.isEmpty())
        return;
    const auto state = getControlState();
    g.setColour(getStateColour(state, Wave::colours));
    g.strokePath(path, juce::PathStrokeType(getStateFloat(state, Wave::thicknesses),
                                            juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

ConfigurableKind const& WaveElement::kind() const
{
    static const ConfigurableKind effective = ConfigurableKind::inheritBase(Wave::kind);
    return effective;
}
