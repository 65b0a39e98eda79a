#pragma once

#include "ui/style/PaletteEntry.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <optional>

// Names under which composite controls register their child elements, and the values elements use where
// a style leaves an attribute unset. Built once when the program loads.
namespace ElementNames
{
inline juce::Identifier const FRONT{"FRONT"};
inline juce::Identifier const FRONT1{"FRONT1"};
inline juce::Identifier const FRONT2{"FRONT2"};
inline juce::Identifier const FRONT3{"FRONT3"};
inline juce::Identifier const CAPTION{"CAPTION"};
inline juce::Identifier const LABEL{"LABEL"};
inline juce::Identifier const VALUE{"VALUE"};
inline juce::Identifier const CAPTION1{"CAPTION1"};
inline juce::Identifier const LABEL1{"LABEL1"};
inline juce::Identifier const VALUE1{"VALUE1"};
inline juce::Identifier const BACK{"BACK"};
inline juce::Identifier const BACK1{"BACK1"};
inline juce::Identifier const BACK2{"BACK2"};
inline juce::Identifier const BACK3{"BACK3"};
inline juce::Identifier const LEFT{"LEFT"};
inline juce::Identifier const CENTER{"CENTER"};
inline juce::Identifier const RIGHT{"RIGHT"};
inline juce::Identifier const HANDLE{"HANDLE"};
inline juce::Identifier const BAR{"BAR"};
inline juce::Identifier const SLOT{"SLOT"};
inline juce::Identifier const SHADOW{"SHADOW"};

// The standard names, in their order.
inline std::array<juce::Identifier const*, 21> const standard{
    &FRONT, &FRONT1, &FRONT2, &FRONT3, &CAPTION, &LABEL, &VALUE,  &CAPTION1, &LABEL1, &VALUE1, &BACK,
    &BACK1, &BACK2,  &BACK3,  &LEFT,   &CENTER,  &RIGHT, &HANDLE, &BAR,      &SLOT,   &SHADOW};

// The tip view's elements.
inline juce::Identifier const TEXT_ELEMENT{"TEXT_ELEMENT"};
inline juce::Identifier const BACK_ELEMENT{"BACK_ELEMENT"};
inline juce::Identifier const LEFT_GRADIENT_ELEMENT{"LEFT_GRADIENT_ELEMENT"};
inline juce::Identifier const RIGHT_GRADIENT_ELEMENT{"RIGHT_GRADIENT_ELEMENT"};
inline juce::Identifier const EMPTY_ELEMENT{"EMPTY_ELEMENT"};
} // namespace ElementNames

// Centred both ways: flags 36.
inline juce::Justification const defaultJustification{juce::Justification::centred};
inline std::optional<juce::Font> const emptyFont;
inline Palette const emptyPalette;
