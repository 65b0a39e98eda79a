/*
 * Keeps the variant index inside the variant list. Subclasses hear of index changes through
 * variantChanged, and every accepted change restyles through applyStyle.
 */
#include "ui/base/Configurable.h"

// Starts with one variant, so index 0 is valid from the first read.
Configurable::Configurable() : variants(1) {}

ConfigurableKind const& Configurable::kind() const
{
    return ConfigurableKind::base();
}

void Configurable::setVariants(AttributeListSet const& set)
{
    if (set.empty())
        return;
    auto const oldIndex = variantIndex;
    variants = set;
    // Index 2 with a new set of two variants falls back to 0 and reports the change.
    auto const newIndex = oldIndex < static_cast<int>(variants.size()) ? oldIndex : 0;
    if (newIndex != oldIndex)
    {
        variantIndex = newIndex;
        variantChanged();
    }
    applyStyle();
}

void Configurable::setVariant(int index)
{
    // An index past the variants would make every later read go astray.
    jassert(index >= 0 && index < static_cast<int>(variants.size()));
    // The same index returns without restyling.
    if (index == variantIndex || index < 0 || index >= static_cast<int>(variants.size()))
        return;
    variantIndex = index;
    variantChanged();
    applyStyle();
}
