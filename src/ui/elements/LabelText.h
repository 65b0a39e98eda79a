#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class ValueAdapter;

// What a label shows: a fixed text, a formatter applied to the bound value, or the value's own text.
class LabelText
{
public:
    enum class Source
    {
        FIXED = 0,
        FORMATTED = 1,
        VALUE_TEXT = 2
    };

    using Formatter = std::function<juce::String(ValueAdapter const&)>;

    LabelText(juce::String fixedText);
    LabelText(char const* fixedText) : LabelText(juce::String(fixedText)) {}
    // Formats the normalised value; an empty function shows the value's own text.
    LabelText(std::function<juce::String(float)> formatNormalised);
    // Formats the step index; the function must be set.
    LabelText(std::function<juce::String(int)> formatIndex);

    // The text for the value; the formatted and value texts are empty without a value.
    juce::String getText(ValueAdapter const* value) const;

    Source getSource() const { return source; }

private:
    Source source;
    juce::String text;
    Formatter formatter;
};
