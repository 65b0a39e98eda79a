#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Breaks a text into lines that fit a width where JUCE's layout would not: JUCE breaks only at white
// space, so a long path runs past any width.
namespace TextWrap
{
// The width a line of text takes.
using Measure = std::function<float(juce::String const&)>;

// The text with line feeds put in at spaces (which the break replaces) or after path separators, so
// that every line fits the width; a piece that does not fit alone breaks between characters.
juce::String atSpacesAndSeparators(juce::String const& text, Measure const& measure, float width);
} // namespace TextWrap
