/*
 * Builds settings that each pair an attribute's identifier with a typed AttributeValue. Each
 * constructor takes the shorthand for one attribute type.
 */
#include "ui/style/ConfigurableAttributeSetting.h"

#include "ui/services/CreateFont.h"

// A single colour becomes a one-entry palette at position 0 by delegating to the list constructor.
ConfigurableAttributeSetting::ConfigurableAttributeSetting(
    TypedAttributeId<AttributeType::PALETTE> const& attribute, juce::Colour colour)
    : ConfigurableAttributeSetting(attribute, {PaletteEntry{0, colour}})
{
}

ConfigurableAttributeSetting::ConfigurableAttributeSetting(
    TypedAttributeId<AttributeType::PALETTE> const& attribute, std::initializer_list<PaletteEntry> entries)
    : id(attribute.getId()), value(AttributeValue::of<AttributeType::PALETTE>(Palette(entries)))
{
}

// The colour fills LayerColour's first member, and the second member is value-initialised.
ConfigurableAttributeSetting::ConfigurableAttributeSetting(
    TypedAttributeId<AttributeType::LAYER_COLOUR> const& attribute, juce::Colour colour)
    : id(attribute.getId()), value(AttributeValue::of<AttributeType::LAYER_COLOUR>(LayerColour{colour, {}}))
{
}

// The font comes from createFont, using the given size index and 0 as its second argument.
ConfigurableAttributeSetting::ConfigurableAttributeSetting(
    TypedAttributeId<AttributeType::FONT> const& attribute, int sizeIndex)
    : id(attribute.getId()), value(AttributeValue::of<AttributeType::FONT>(createFont(sizeIndex, 0)))
{
}
