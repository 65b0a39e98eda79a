#pragma once

#include "ui/base/ConfigurableElement.h"

class StyleWrapper;

// A plain styled area for panels and frames: its "BACK" colour, square or with rounded corners; nothing
// at all when that colour is fully transparent. It takes no clicks itself; its children do.
class Box : public ConfigurableElement
{
public:
    Box(ServiceProvider& serviceProvider, StyleWrapper const& style);

    void paint(juce::Graphics& g) override;
    void resized() override;
    ConfigurableKind const& kind() const override;
    void applyStyle() override;

private:
    juce::Path cachedOutline;
};

// Frames an area of a dialog: a box in the sheet's panelBox style, added to the dialog's panel (whose
// registry it uses) with the rectangle's bounds.
Box& addDialogBox(Box& panel, juce::Rectangle<int> area);
