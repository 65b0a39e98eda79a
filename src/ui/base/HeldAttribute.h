#pragma once

#include "ui/base/Configurable.h"

// The attribute's value when the current variant holds one of its type, else null: for the attributes
// whose absence means something other than their type's default (an unlimited width, a border of 2).
template <AttributeType N>
AttributeValueType<N> const* findHeldAttribute(Configurable const& configurable,
                                               TypedAttributeId<N> const& attribute)
{
    const auto& variant = configurable.getVariants()[static_cast<size_t>(configurable.getVariantIndex())];
    const auto* stored = variant.find(attribute.getId());
    return stored != nullptr ? stored->template get<N>() : nullptr;
}
