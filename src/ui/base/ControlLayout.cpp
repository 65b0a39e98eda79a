/*
 * Looks elements up through the owning control's id maps. It also gives layouts two default
 * behaviours: filling the control, and the largest default size on each axis. Both helpers act
 * only on elements still parented to the control, so an element moved elsewhere is neither placed
 * nor measured.
 */
#include "ui/base/ControlLayout.h"

#include "ui/controls/CompositeControl.h"

namespace
{
template <class F>
void forEachOwnChild(CompositeControl const& control, F&& f)
{
    for (auto* element : control.getElements())
        if (element->getParentComponent() == &control)
            f(*element);
}
} // namespace

void ControlLayout::setElementBounds(ElementId const& id, juce::Rectangle<int> const& bounds)
{
    if (auto* element = control->getElement(id))
        element->setBounds(bounds);
}

std::optional<juce::Rectangle<int>> ControlLayout::getBounds(ElementId const& id) const
{
    if (auto const* element = control->getElement(id))
        return element->getBounds();
    return std::nullopt;
}

std::optional<juce::Point<int>> ControlLayout::getElementDefaultSize(ElementId const& id) const
{
    if (auto const* element = control->getElement(id))
        return element->getDefaultSize();
    return std::nullopt;
}

// For callers that always need a size: an unknown id, or an element without a default size, gives
// the fallback.
juce::Point<int> ControlLayout::getElementDefaultSize(ElementId const& id,
                                                      juce::Point<int> const& fallback) const
{
    return getElementDefaultSize(id).value_or(fallback);
}

juce::Rectangle<int> ControlLayout::getLocalBounds() const
{
    // Without a control the result is the empty rectangle (0, 0, 0, 0).
    return control != nullptr ? control->getLocalBounds() : juce::Rectangle<int>();
}

void ControlLayout::fillWithElements(CompositeControl& control)
{
    auto const area = control.getLocalBounds();
    // Every such element gets the same full area, so they overlap.
    forEachOwnChild(control, [&](ControlElement& element) { element.setBounds(area); });
}

std::optional<juce::Point<int>> ControlLayout::largestDefaultSize(CompositeControl const& control)
{
    std::optional<juce::Point<int>> largest;
    forEachOwnChild(control,
                    [&](ControlElement const& element)
                    {
                        if (auto const size = element.getDefaultSize())
                        {
                            // Each axis is maxed on its own, starting from (0, 0). Sizes (40, 10)
                            // and (20, 30) give (40, 30), and the result never has a negative
                            // side.
                            auto const current = largest.value_or(juce::Point<int>());
                            largest =
                                juce::Point<int>(std::max(current.x, size->x), std::max(current.y, size->y));
                        }
                    });
    return largest;
}
