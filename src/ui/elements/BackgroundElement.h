#pragma once

#include "ui/controls/ControlElement.h"

class StyleWrapper;

// The back of a control: fills its area, or a rounded rectangle, in the colour of the current control
// state (a transparent colour too).
class BackgroundElement : public ControlElement
{
public:
    BackgroundElement(ServiceProvider& serviceProvider, StyleWrapper const& style);

    void paint(juce::Graphics& g) override;
    void resized() override { cachedOutline.clear(); }
    void applyStyle() override;
    ConfigurableKind const& kind() const override;

private:
    // The rounded outline, built on the first paint after a change of size or style.
    juce::Path cachedOutline;
};
