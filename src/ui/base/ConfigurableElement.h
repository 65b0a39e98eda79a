#pragma once

#include "ui/base/Configurable.h"
#include "ui/base/HxComponent.h"

#include <optional>

class StyleWrapper;

// A component whose look comes from its style, taken from a style sheet through a StyleWrapper.
class ConfigurableElement : public HxComponent, public Configurable
{
public:
    explicit ConfigurableElement(ServiceProvider& serviceProvider);

    // Takes the element's default size first, so a placement holding a size wins.
    void addTo(juce::Component& parent, Placement const& placement) override;
    // Replaces the style; an empty style changes nothing.
    virtual void setStyle(StyleWrapper const& style);
    // Overlays the style, variant by variant; the element's variants beyond the style's stay as they are.
    virtual void addStyle(StyleWrapper const& style);
    // The preferred width (x) and height (y), when the element has one.
    virtual std::optional<juce::Point<int>> getDefaultSize() const { return std::nullopt; }
};
