#pragma once

#include "ui/controls/ControlElement.h"

// Strokes a line shape that its owner draws, the small picture of a wave, with the colour and thickness
// of the control state ("THICKNESS_ON" in the ON states). The stroke is kept as an image at the scale
// it was last painted at; a repaint draws it anew.
class WaveElement : public ControlElement
{
public:
    WaveElement(ServiceProvider& services, StyleWrapper const& style);

    void paint(juce::Graphics& g) override;
    ConfigurableKind const& kind() const override;

    // In the element's coordinates; the owner clears it, draws into it and repaints the element.
    juce::Path path;
};
