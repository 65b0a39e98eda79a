/*
 * Draws the bound value as a filled band of a ring. The range function maps the normalised value
 * to start and end angles. paint builds the band's path once per distinct angle range and keeps it
 * until the angles change or a resize or style change drops it. A missing value adapter paints as
 * value 0.
 */
#include "ui/elements/RingElement.h"

#include "state/ValueAdapter.h"
#include "ui/style/Attributes.h"

#include <algorithm>

namespace Ring = Attributes::RingElement;

RingElement::RingElement(ServiceProvider& services, RangeFunction rangeFunction, StyleWrapper const& style)
    : ControlElement(services), valueToAngles(std::move(rangeFunction))
{
    setStyle(style);
}

// Degrees are sorted and converted once, and the end is kept at or after the start. For
// range(-135, 135) and value 0.5, the arc runs from -135° to 0°, which is twelve o'clock.
RingElement::RangeFunction RingElement::range(float startDegrees, float endDegrees)
{
    const float low = juce::degreesToRadians(std::min(startDegrees, endDegrees));
    const float high = juce::degreesToRadians(std::max(startDegrees, endDegrees));
    return [low, high](float value)
    { return juce::Range<float>(low, std::max(low, low + (high - low) * value)); };
}

void RingElement::paint(juce::Graphics& g)
{
    const auto* value = getValueAdapter();
    const auto angles = valueToAngles(value != nullptr ? value->getNormalisedValue() : 0.0f);
    // Different angles make the kept outline stale, so it is cleared and rebuilt below.
    if (cachedRange != angles)
    {
        outline.clear();
        cachedRange = angles;
    }
    // An empty range, as value 0 gives, draws nothing and leaves the outline empty.
    if (angles.isEmpty())
        return;
    if (outline.isEmpty())
        buildOutline(angles);
    g.setColour(getStateColour(getControlState(), Ring::colours));
    g.fillPath(outline);
}

// The outer arc back from the end, then the inner arc forward from the start, as one closed band.
void RingElement::buildOutline(juce::Range<float> angles)
{
    const auto outer = getAttribute(Ring::BORDERS).subtractedFrom(getLocalBounds().toFloat());
    const float width = getAttribute(Ring::WIDTH);
    // The inner ellipse is the outer one inset by WIDTH on every side, never shrinking below zero
    // size.
    const juce::Rectangle<float> inner(outer.getX() + width, outer.getY() + width,
                                       std::max(0.0f, outer.getWidth() - 2.0f * width),
                                       std::max(0.0f, outer.getHeight() - 2.0f * width));
    outline.addCentredArc(outer.getCentreX(), outer.getCentreY(), outer.getWidth() / 2.0f,
                          outer.getHeight() / 2.0f, 0.0f, angles.getEnd(), angles.getStart(), true);
    // Passing false continues the same sub-path, so both arcs join into one band.
    outline.addCentredArc(inner.getCentreX(), inner.getCentreY(), inner.getWidth() / 2.0f,
                          inner.getHeight() / 2.0f, 0.0f, angles.getStart(), angles.getEnd(), false);
    outline.closeSubPath();
}

// Resetting the range makes the next paint treat its angles as new.
void RingElement::dropOutline()
{
    cachedRange.reset();
    outline.clear();
}

void RingElement::resized()
{
    dropOutline();
}

void RingElement::applyStyle()
{
    dropOutline();
    ControlElement::applyStyle();
}

ConfigurableKind const& RingElement::kind() const
{
    static const ConfigurableKind effective = ConfigurableKind::inheritBase(Ring::kind);
    return effective;
}
