#pragma once

#include "ui/controls/ControlElement.h"
#include "ui/elements/LabelText.h"

class StyleWrapper;

// One line of text inside the element's area less its "BORDERS", in the colour of the current control
// state, with the style's font and justification; too wide a text ends with an ellipsis. Inside a
// composite control it shows the control's state and can show its value.
class LabelElement : public ControlElement
{
public:
    LabelElement(ServiceProvider& serviceProvider, LabelText const& text, StyleWrapper const& style);

    void paint(juce::Graphics& g) override;
    // The text's glyphs, whitespace included, plus the borders; 2 pixels wider than that.
    std::optional<juce::Point<int>> getDefaultSize() const override;
    ConfigurableKind const& kind() const override;

    juce::String getText() const;
    // The area the text is fitted into.
    juce::Rectangle<int> getTextArea() const;

private:
    LabelText const labelText;

    juce::Font getFont() const;
};
