#pragma once

#include "ui/style/AttributeListSet.h"
#include "ui/style/ConfigurableAttribute.h"
#include "ui/style/ConfigurableKind.h"

// A styled object: its style variants, one of which is current. There is always at least one variant.
class Configurable
{
public:
    Configurable();
    virtual ~Configurable() = default;

    // The kind the object reports: which attribute ids it understands.
    virtual ConfigurableKind const& kind() const;
    // Called after the current variant changed.
    virtual void variantChanged() {}
    // Called after the style or the current variant changed.
    virtual void applyStyle() {}

    // The attribute's value in the current variant, or its type's default.
    template <AttributeType N>
    AttributeValueType<N> const& getAttribute(TypedAttributeId<N> const& attribute) const
    {
        return variants[static_cast<size_t>(variantIndex)].get(attribute);
    }

    // Writes the value into the current variant only, then applies the style.
    template <AttributeType N>
    void setAttribute(ConfigurableAttribute<N> const& attribute, AttributeValueType<N> value)
    {
        variants[static_cast<size_t>(variantIndex)].set(attribute, std::move(value));
        applyStyle();
    }

    // Takes the variants (an empty set changes nothing) and keeps the current index where it still exists.
    void setVariants(AttributeListSet const& set);
    void setVariant(int index);

    AttributeListSet const& getVariants() const { return variants; }
    int getVariantIndex() const { return variantIndex; }

private:
    AttributeListSet variants;
    int variantIndex = 0;
};
