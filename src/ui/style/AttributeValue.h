#pragma once

#include "ui/style/AttributeType.h"
#include "ui/style/Corners.h"
#include "ui/style/LayerColour.h"
#include "ui/style/PaletteEntry.h"
#include "ui/style/UiConstants.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <variant>

// Alternative 9 of an attribute value: no attribute has this type.
struct NoAttributeType
{
    bool operator==(NoAttributeType const&) const = default;
};

// Alternative n holds the value of AttributeType n.
using AttributeStorage =
    std::variant<std::monostate, bool, int, float, juce::Colour, Palette, std::optional<juce::Font>,
                 juce::Justification, juce::BorderSize<float>, NoAttributeType, Corners, LayerColour>;

template <AttributeType N>
using AttributeValueType = std::variant_alternative_t<static_cast<size_t>(N), AttributeStorage>;

// One style value, tagged with its AttributeType; empty by default.
class AttributeValue
{
public:
    AttributeValue() = default;

    template <AttributeType N>
    static AttributeValue of(AttributeValueType<N> value)
    {
        static_assert(N != AttributeType::EMPTY && N != AttributeType::UNUSED);
        AttributeValue made;
        made.storage.template emplace<static_cast<size_t>(N)>(std::move(value));
        return made;
    }

    AttributeType getType() const { return static_cast<AttributeType>(storage.index()); }
    bool isEmpty() const { return storage.index() == 0; }

    // The value when this holds type N, else null.
    template <AttributeType N>
    AttributeValueType<N> const* get() const
    {
        return storage.index() == static_cast<size_t>(N) ? &std::get<static_cast<size_t>(N)>(storage)
                                                         : nullptr;
    }

    // What an attribute of type N reads as when a style does not set it (or sets another type).
    template <AttributeType N>
    static AttributeValueType<N> const& defaultValue();

    bool operator==(AttributeValue const&) const = default;

private:
    AttributeStorage storage;
};

template <AttributeType N>
AttributeValueType<N> const& AttributeValue::defaultValue()
{
    if constexpr (N == AttributeType::PALETTE)
        return emptyPalette;
    else if constexpr (N == AttributeType::FONT)
        return emptyFont;
    else if constexpr (N == AttributeType::JUSTIFICATION)
        return defaultJustification;
    else
    {
        static_assert(N != AttributeType::EMPTY && N != AttributeType::UNUSED);
        // Value-initialised: false, 0, 0.0, transparent black, zero borders, square corners, no blend.
        static AttributeValueType<N> const value{};
        return value;
    }
}
