/*
 * Draws one line of label text and measures its default size. The text comes from LabelText
 * resolved against the bound value, the colour from the control state, and the font and
 * justification from the style. The text area is the bounds inset by BORDERS.
 */
#include "ui/elements/LabelElement.h"

#include "ui/style/Attributes.h"
#include "ui/style/StyleWrapper.h"

#include <cmath>

namespace Label = Attributes::LabelElement;

LabelElement::LabelElement(ServiceProvider& serviceProvider, LabelText const& text, StyleWrapper const& style)
    : ControlElement(serviceProvider), labelText(text)
{
    setStyle(style);
}

ConfigurableKind const& LabelElement::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Label::kind);
    return effective;
}

juce::String LabelElement::getText() const
{
    return labelText.getText(getValueAdapter());
}

juce::Font LabelElement::getFont() const
{
    // With no font set in the style, a default font is used.
    return getAttribute(Label::FONT).value_or(juce::Font());
}

juce::Rectangle<int> LabelElement::getTextArea() const
{
    auto const& borders = getAttribute(Label::BORDERS);
    auto const round = [](float v) { return juce::roundToInt(v); };
    // Each edge is rounded on its own. For example, a border of 1.5 on every side of a 100-wide
    // element gives x 2 and width 97. Borders larger than the element give a negative size.
    return {round(borders.getLeft()), round(borders.getTop()),
            round(static_cast<float>(getWidth()) - borders.getLeft() - borders.getRight()),
            round(static_cast<float>(getHeight()) - borders.getTop() - borders.getBottom())};
}

void LabelElement::paint(juce::Graphics& g)
{
    g.setColour(getStateColour(getControlState(), Label::colours));
    g.setFont(getFont());
    // One line at most, and a minimum horizontal scale of 1, so the glyphs are never squeezed.
    g.drawFittedText(getText(), getTextArea(), getAttribute(Label::JUSTIFICATION), 1, 1.0f);
}

std::optional<juce::Point<int>> LabelElement::getDefaultSize() const
{
    auto const& borders = getAttribute(Label::BORDERS);
    juce::GlyphArrangement glyphs;
    // The huge box and line count keep the text unwrapped and unsqueezed, so only its natural
    // extent is measured.
    glyphs.addFittedText(getFont(), getText(), 0.0f, 0.0f, 10000.0f, 10000.0f,
                         getAttribute(Label::JUSTIFICATION), 10000, 1.0f);
    auto const box = glyphs.getBoundingBox(0, -1, true);
    // Truncates toward zero, then adds 2. For example, borders of 4 and 4 and a 50.6 box give 58 +
    // 2 = 60. The height gets no extra.
    auto const width = static_cast<int>(borders.getLeft() + borders.getRight() + box.getWidth()) + 2;
    auto const height = static_cast<int>(borders.getTop() + borders.getBottom() + box.getHeight());
    return juce::Point<int>(width, height);
}
