#pragma once

#include "ui/controls/RegionClickHandler.h"

#include <functional>

class TextElement;

// Makes the regions of kind "link" clickable: a pointing hand over them, and a click hands the region's
// first parameter, its target, to the callback.
class LinkRegionClickHandler : public RegionClickHandler
{
public:
    using LinkCallback = std::function<void(juce::String const&)>;

    LinkRegionClickHandler(TextElement* textElement, LinkCallback onLink);

    void setComponent(juce::Component* component) override;
    std::optional<int> getRegionAt(juce::Point<int> const& position) const override;
    void regionClicked(int region, juce::ModifierKeys modifiers) override;
    void updateHover(std::optional<int> region, ControlState state) override;

private:
    TextElement* textElement;
    juce::Component* cursorComponent = nullptr;
    LinkCallback onLink;
};
