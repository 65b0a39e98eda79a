#pragma once

#include "ui/controls/ControlElement.h"

#include <functional>
#include <optional>

// Fills its area with a gradient between two colours that each follow the control state; a direction
// function places the gradient in the area (the fill area is the bounds less "BORDERS", rounded by
// "CORNERS").
class GradientElement : public ControlElement
{
public:
    struct Direction
    {
        // From the first colour's point to the second's.
        juce::Line<float> line;
        bool radial = false;
    };
    // Given the bound value (0 to 1) and the fill area.
    using DirectionFunction = std::function<Direction(float value, juce::Rectangle<float> area)>;

    GradientElement(ServiceProvider& services, DirectionFunction direction, StyleWrapper const& style);

    // The first colour at the right edge, the second at the left.
    static DirectionFunction toLeft();
    // The first colour at the left edge, the second at the right.
    static DirectionFunction toRight();

    void paint(juce::Graphics& g) override;
    void resized() override;
    void controlStateChanged() override;
    void applyStyle() override;
    void valueChanged(ValueAdapter& value, StateUpdateContext context) override;
    ConfigurableKind const& kind() const override;

private:
    void computeGeometry();
    void computeFill();

    DirectionFunction direction;
    bool hasBorders = false;
    bool rounded = false;
    std::optional<juce::Rectangle<float>> area;
    std::optional<juce::FillType> fill;
    juce::Path outline;
};
