#include "ui/menus/MenuWindowHandler.h"

MenuWindowHandler::~MenuWindowHandler()
{
    removeAllListeners();
    for (auto* window : windows)
        window->removeComponentListener(this);
}

void MenuWindowHandler::add(juce::Component& window)
{
    if (windows.contains(&window))
        return;
    windows.add(&window);
    window.addComponentListener(this);
    if (window.isVisible())
        visibleWindows.addIfNotAlreadyThere(&window);
    tell(window, true, false);
}

void MenuWindowHandler::componentVisibilityChanged(juce::Component& window)
{
    if (window.isVisible())
        visibleWindows.addIfNotAlreadyThere(&window);
    else
        visibleWindows.removeAllInstancesOf(&window);
    tell(window, false, false);
}

void MenuWindowHandler::componentBeingDeleted(juce::Component& window)
{
    tell(window, false, true);
    window.removeComponentListener(this);
    windows.removeAllInstancesOf(&window);
    visibleWindows.removeAllInstancesOf(&window);
}

void MenuWindowHandler::tell(juce::Component& window, bool added, bool removed)
{
    const bool visible = window.isVisible();
    notify([&](MenuWindowListener& listener)
           { listener.menuWindowChanged(window, added, removed, visible); });
}
