/*
 * Finds the next slot in a row. The slot starts right of the container's current last child, or at
 * the origin when the container has none or is gone, and the gap is added when asked.
 */
#include "ui/base/AttachLayout.h"

AttachLayout::AttachLayout(juce::Component& rowContainer)
    : size(rowContainer.getWidth(), rowContainer.getHeight()), container(&rowContainer)
{
}

Bounds AttachLayout::nextBounds(int width) const
{
    auto const* last = lastChild();
    // A last child whose right edge is 100, with the gap on, gives a left of 113.
    auto left = last != nullptr ? last->getRight() : origin.x;
    if (useGap)
        left += gap.x;
    return {left, origin.y, width, size.y};
}

juce::Component* AttachLayout::lastChild() const
{
    if (container == nullptr)
        return nullptr;
    auto const count = container->getNumChildComponents();
    return count > 0 ? container->getChildComponent(count - 1) : nullptr;
}
