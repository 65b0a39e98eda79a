/*
 * Resolves label text from one of three sources fixed at construction: a fixed text, a formatter
 * applied to the bound value, or the value's own text. Formatters for the normalised value and for
 * the index are both wrapped into one Formatter over the adapter.
 */
#include "ui/elements/LabelText.h"

#include "state/ValueAdapter.h"

LabelText::LabelText(juce::String fixedText) : source(Source::FIXED), text(std::move(fixedText)) {}

LabelText::LabelText(std::function<juce::String(float)> formatNormalised)
    : source(formatNormalised ? Source::FORMATTED : Source::VALUE_TEXT)
{
    if (formatNormalised)
        formatter = [format = std::move(formatNormalised)](ValueAdapter const& value)
        { return format(value.getNormalisedValue()); };
}

LabelText::LabelText(std::function<juce::String(int)> formatIndex) : source(Source::FORMATTED)
{
    jassert(formatIndex != nullptr);
    formatter = [format = std::move(formatIndex)](ValueAdapter const& value)
    { return format ? format(value.getIndex()) : juce::String(); };
}

juce::String LabelText::getText(ValueAdapter const* value) const
{
    switch (source)
    {
    case Source::FIXED:
        return text;
    case Source::FORMATTED:
        return value != nullptr ? formatter(*value) : juce::String();
    case Source::VALUE_TEXT:
        return value != nullptr ? value->getValueText() : juce::String();
    }
    // Reached only by a source outside the three enumerators.
    return {};
}
