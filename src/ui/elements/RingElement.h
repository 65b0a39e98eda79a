#pragma once

#include "ui/controls/ControlElement.h"

#include <functional>
#include <optional>

// Shows the bound value as an arc of a ring, filled with the colour of the control state. The ring lies
// inside the ellipse inscribed in the bounds less "BORDERS" and is "WIDTH" pixels thick, measured inwards.
class RingElement : public ControlElement
{
public:
    // The angles the arc spans for a normalised value: radians, 0 at twelve o'clock, clockwise.
    using RangeFunction = std::function<juce::Range<float>(float value)>;

    RingElement(ServiceProvider& services, RangeFunction range, StyleWrapper const& style);

    // An arc from the smaller of two angles (degrees, in either order) growing with the value towards the
    // larger one: 0 gives nothing, 1 the whole span.
    static RangeFunction range(float startDegrees, float endDegrees);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void applyStyle() override;
    ConfigurableKind const& kind() const override;

private:
    void buildOutline(juce::Range<float> angles);
    void dropOutline();

    std::optional<juce::Range<float>> cachedRange;
    juce::Path outline;
    RangeFunction valueToAngles;
};
