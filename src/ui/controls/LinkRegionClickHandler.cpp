#include "ui/controls/LinkRegionClickHandler.h"

#include "ui/elements/TextElement.h"

namespace
{
// The region kind that makes a region clickable.
const juce::String linkKind{"link"};
}

LinkRegionClickHandler::LinkRegionClickHandler(TextElement* text, LinkCallback callback)
    : textElement(text), onLink(std::move(callback))
{
}

void LinkRegionClickHandler::setComponent(juce::Component* component)
{
    cursorComponent = component;
}

// The text fills the control, so the control's coordinates are the text's.
std::optional<int> LinkRegionClickHandler::getRegionAt(juce::Point<int> const& position) const
{
    textElement->getTextArea();
    const auto& regions = textElement->getRegions();
    const auto& bounds = textElement->getRegionBounds();
    // Regions and their bounds are read as parallel lists up to the shorter one. The first link
    // region with a rectangle under the position wins, and its index into the region list is
    // returned.
    for (size_t i = 0; i < regions.size() && i < bounds.size(); ++i)
        if (regions[i].kind == linkKind)
            for (const auto& rectangle : bounds[i])
                if (rectangle.contains(position))
                    return static_cast<int>(i);
    return std::nullopt;
}

void LinkRegionClickHandler::regionClicked(int region, juce::ModifierKeys)
{
    const auto& regions = textElement->getRegions();
    // An index out of range or a missing callback is ignored, and so is a link with no parameters.
    if (region < 0 || region >= static_cast<int>(regions.size()) || !onLink)
        return;
    const auto& parameters = regions[static_cast<size_t>(region)].parameters;
    if (!parameters.isEmpty())
        onLink(parameters[0]);
}

void LinkRegionClickHandler::updateHover(std::optional<int> region, ControlState)
{
    // ParentCursor hands the cursor back to the parent component when the pointer leaves a link.
    if (cursorComponent != nullptr)
        cursorComponent->setMouseCursor(region.has_value() ? juce::MouseCursor::PointingHandCursor
                                                           : juce::MouseCursor::ParentCursor);
}
