#pragma once

#include "ui/base/HxComponent.h"

class PluginState;

// The gallery's SVG part: buttons whose arrows follow the control state (one shown in each state, and one
// flipping "bandOn"), and a knob whose face turns with "mix".
class GallerySvgSection : public HxComponent
{
public:
    GallerySvgSection(ServiceProvider& serviceProvider, PluginState& document);

    static constexpr int width = 9 * 52;
    static constexpr int height = 60;

private:
    void addStateButtons();
    void addFlipButton(PluginState& document);
    void addKnob(PluginState& document);
    // The area of a button in one of the section's columns.
    static juce::Rectangle<int> buttonArea(int column);
    void addCaption(juce::String const& text, int column);
};
