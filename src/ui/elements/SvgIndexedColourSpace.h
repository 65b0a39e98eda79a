#pragma once

#include "ui/elements/Svg.h"

// How the colours drawn in an SVG asset map to palette slots, and how a slot's colour replaces them.
// There are exactly five spaces, program-wide singletons compared by address; an asset's file name
// chooses its space ("knob_top.8a.svg": EIGHT_JOIN_ALPHA()).
class Svg::IndexedColourSpace
{
public:
    virtual ~IndexedColourSpace() = default;

    virtual int indexOf(const juce::Colour& drawn) const = 0;
    virtual int paletteSize() const = 0;
    virtual juce::Colour finalColour(const juce::Colour& drawn, const juce::Colour& palette) const = 0;

    // Keeps the drawn colours.
    static const IndexedColourSpace& EMPTY();
    // One slot whose colour replaces every drawn colour.
    static const IndexedColourSpace& SINGLE();
    // One slot whose colour replaces every drawn colour, keeping the drawn alpha as a factor.
    static const IndexedColourSpace& SINGLE_JOIN_ALPHA();
    // Eight slots: bit 0 of blue, bit 1 of green and bit 2 of red of the drawn colour give the slot.
    static const IndexedColourSpace& EIGHT();
    static const IndexedColourSpace& EIGHT_JOIN_ALPHA();

    // The key after the last "." before a ".svg" ending (ending without case, key with case) names
    // the space; anything else keeps the drawn colours.
    static const IndexedColourSpace& fromFileName(juce::String fileName);
};
