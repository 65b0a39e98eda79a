#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// Breaks a text into lines that fit a width where JUCE's layout would not: JUCE breaks only at white
// space, so a long path or web address runs past any width.
namespace TextWrap
{
// The width a line of text takes.
using Measure = std::function<float(juce::String const&)>;

// The text with line feeds put in at spaces (which the break replaces) or after path separators, so
// that every line fits the width; a piece that does not fit alone breaks between characters.
juce::String atSpacesAndSeparators(juce::String const& text, Measure const& measure, float width);

// Splits each line of a laid-out text that runs past the width, after a path or address separator where
// one fits, else between characters; the lines below move down. Glyphs keep their indices in `text`.
void breakOverlongLines(juce::TextLayout& layout, juce::String const& text, float width);
} // namespace TextWrap
