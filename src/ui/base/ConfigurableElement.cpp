/*
 * Resolves styles through the element's services and hands the result to Configurable, either
 * replacing its variants or merging into them.
 */
#include "ui/base/ConfigurableElement.h"

#include "ui/style/StyleWrapper.h"

ConfigurableElement::ConfigurableElement(ServiceProvider& serviceProvider) : HxComponent(serviceProvider) {}

void ConfigurableElement::addTo(juce::Component& parent, Placement const& placement)
{
    if (auto const size = getDefaultSize())
        setSize(size->x, size->y);
    HxComponent::addTo(parent, placement);
}

void ConfigurableElement::setStyle(StyleWrapper const& style)
{
    // Copied first: the cached result may go while the element reacts to its new style.
    AttributeListSet const copy = style.resolve(getServices());
    setVariants(copy);
}

void ConfigurableElement::addStyle(StyleWrapper const& style)
{
    AttributeListSet const copy = style.resolve(getServices());
    if (copy.empty())
        return;
    auto merged = getVariants();
    // Only the indices both lists have are merged. An element with 3 variants and a style with 2
    // keeps its third as it is, and the style's variants past the element's count are dropped.
    for (size_t i = 0; i < merged.size() && i < copy.size(); ++i)
        merged[i] = mergeAttributeLists(merged[i], copy[i]);
    setVariants(merged);
}
