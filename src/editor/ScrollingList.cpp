/*
 * Holds a tall list inside a vertical-only juce::Viewport, with the content widened by the scroll
 * bar's thickness so the bar fits beside the list. Call create, add children to the list, then
 * attach; grow does nothing until attach has made the viewport.
 */
#include "editor/ScrollingList.h"

#include "ui/base/HxComponent.h"

void ScrollingList::create(ServiceProvider& services, juce::Component& content)
{
    list = new HxComponent(services);
    list->setSize(content.getWidth(), content.getHeight());
}

void ScrollingList::attach(juce::Component& content)
{
    viewport = new juce::Viewport(juce::String());
    auto const thickness = viewport->getScrollBarThickness();
    content.setSize(std::max(0, content.getWidth() + thickness), std::max(0, content.getHeight()));
    viewport->setBounds(0, 0, content.getWidth(), content.getHeight());
    viewport->setVisible(true);
    content.addAndMakeVisible(viewport);
    list->setVisible(true);
    // With true, the viewport deletes the list when it no longer needs it, so the raw pointer must
    // not be deleted here.
    viewport->setViewedComponent(list, true);
    // Narrower than the viewport by the scroll bar, clamped so a viewport thinner than the bar
    // gives width 0.
    list->setBounds(0, 0, viewport->getWidth() - std::min(thickness, viewport->getWidth()),
                    viewport->getHeight());
    viewport->setScrollBarsShown(true, false);
}

void ScrollingList::grow(int dx, int dy)
{
    if (viewport == nullptr)
        return;
    list->setSize(std::max(0, list->getWidth() + dx), std::max(0, list->getHeight() + dy));
    viewport->setSize(std::max(0, viewport->getWidth() + dx), std::max(0, viewport->getHeight() + dy));
}

void ScrollingList::fitHeight(int y)
{
    // Only ever raises the height, never shrinks it.
    if (y >= list->getHeight())
        list->setSize(list->getWidth(), y);
}
