/*
 * Paints a gradient that depends on the control state and the value, using two lazily rebuilt
 * caches. The area, with its outline and flags, is reset by resizes and style changes. The fill is
 * reset by those and by state and value changes. paint rebuilds whichever cache is empty, then
 * fills the outline, the inset area or the whole element.
 */
#include "ui/elements/GradientElement.h"

#include "state/ValueAdapter.h"
#include "ui/style/Attributes.h"

namespace Gradient = Attributes::GradientElement;

GradientElement::GradientElement(ServiceProvider& services, DirectionFunction directionFunction,
                                 StyleWrapper const& style)
    : ControlElement(services), direction(std::move(directionFunction))
{
    setStyle(style);
}

GradientElement::DirectionFunction GradientElement::toLeft()
{
    // The value is ignored. Both points lie on the top edge, so the colours change only across the
    // width.
    return [](float, juce::Rectangle<float> fillArea) {
        return Direction{{fillArea.getTopRight(), fillArea.getTopLeft()}, false};
    };
}

GradientElement::DirectionFunction GradientElement::toRight()
{
    return [](float, juce::Rectangle<float> fillArea) {
        return Direction{{fillArea.getTopLeft(), fillArea.getTopRight()}, false};
    };
}

void GradientElement::computeGeometry()
{
    const auto& borders = getAttribute(Gradient::BORDERS);
    // Borders that are not a number count as borders.
    hasBorders = borders.getTopAndBottom() + borders.getLeftAndRight() != 0.0f;
    // For example, bounds of 100 by 20 with borders of 2 all round give a 96 by 16 area at (2, 2).
    area = borders.subtractedFrom(getLocalBounds().toFloat());
    const auto& corners = getAttribute(Gradient::CORNERS);
    rounded = corners.isRounded();
    if (rounded)
        outline = corners.createOutline(*area);
}

void GradientElement::computeFill()
{
    const auto* value = getValueAdapter();
    // Without an adapter the direction function is given 0.
    const auto [line, radial] = direction(value != nullptr ? value->getNormalisedValue() : 0.0f, *area);
    const auto state = getControlState();
    fill = juce::FillType(juce::ColourGradient(getStateColour(state, Gradient::firstColours), line.getStart(),
                                               getStateColour(state, Gradient::secondColours), line.getEnd(),
                                               radial));
}

void GradientElement::paint(juce::Graphics& g)
{
    if (!area.has_value())
        computeGeometry();
    // Without a direction function the fill stays empty and nothing is drawn.
    if (!fill.has_value() && direction)
        computeFill();
    if (!fill.has_value())
        return;
    g.setFillType(*fill);
    if (rounded)
        g.fillPath(outline);
    else if (hasBorders)
        g.fillRect(*area);
    else
        g.fillAll();
}

void GradientElement::resized()
{
    area.reset();
    fill.reset();
}

void GradientElement::controlStateChanged()
{
    // The fill is cleared before the base class handles the change, so any repaint it triggers
    // uses the new state's colours.
    fill.reset();
    ControlElement::controlStateChanged();
}

void GradientElement::applyStyle()
{
    area.reset();
    fill.reset();
    ControlElement::applyStyle();
}

void GradientElement::valueChanged(ValueAdapter& value, StateUpdateContext context)
{
    fill.reset();
    ControlElement::valueChanged(value, context);
}

ConfigurableKind const& GradientElement::kind() const
{
    static const ConfigurableKind effective = ConfigurableKind::inheritBase(Gradient::kind);
    return effective;
}
