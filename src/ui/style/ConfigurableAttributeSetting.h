#pragma once

#include "ui/style/AttributeValue.h"
#include "ui/style/TypedAttributeId.h"

#include <initializer_list>
#include <optional>
#include <type_traits>

// One entry of a style being built: a value for an attribute, or the value the style already holds for
// another attribute of the same type (its source).
class ConfigurableAttributeSetting
{
public:
    template <AttributeType N>
    ConfigurableAttributeSetting(TypedAttributeId<N> const& attribute,
                                 std::type_identity_t<AttributeValueType<N>> settingValue)
        : id(attribute.getId()), value(AttributeValue::of<N>(std::move(settingValue)))
    {
    }

    template <AttributeType N>
    ConfigurableAttributeSetting(TypedAttributeId<N> const& attribute,
                                 TypedAttributeId<N> const& sourceAttribute)
        : id(attribute.getId()), source(sourceAttribute.getId())
    {
    }

    // A palette of one entry: slot 0 in that colour.
    ConfigurableAttributeSetting(TypedAttributeId<AttributeType::PALETTE> const& attribute,
                                 juce::Colour colour);
    // A palette from (slot, colour) pairs, in their order.
    ConfigurableAttributeSetting(TypedAttributeId<AttributeType::PALETTE> const& attribute,
                                 std::initializer_list<PaletteEntry> entries);
    // The toolkit's font of that size index, plain (createFont); so an int never reads as a font height.
    ConfigurableAttributeSetting(TypedAttributeId<AttributeType::FONT> const& attribute, int sizeIndex);
    // A layer colour without blend.
    ConfigurableAttributeSetting(TypedAttributeId<AttributeType::LAYER_COLOUR> const& attribute,
                                 juce::Colour colour);

    juce::Identifier const id;
    AttributeValue const value; // empty when a source is set
    std::optional<juce::Identifier> const source;
};
