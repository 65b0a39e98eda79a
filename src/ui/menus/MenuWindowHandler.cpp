/*
 * Tracks popup-menu windows through the auto-clean set, keeps a separate list of the visible ones,
 * and tells listeners on add, visibility change and deletion, passing the current visibility each
 * time.
 */
#include "ui/menus/MenuWindowHandler.h"

// The listeners go first, then the set lets go of the windows.
MenuWindowHandler::~MenuWindowHandler()
{
    removeAllListeners();
}

void MenuWindowHandler::add(juce::Component* window)
{
    // Null and repeated windows are ignored, so each window is reported as added only once.
    if (window == nullptr || AutoCleanComponentSet<juce::Component>::contains(window))
        return;
    AutoCleanComponentSet<juce::Component>::add(window);
    if (window->isVisible())
        visibleWindows.add(window);
    tell(*window, true, false);
}

void MenuWindowHandler::componentVisibilityChanged(juce::Component& window)
{
    if (window.isVisible())
        visibleWindows.addIfNotAlreadyThere(&window);
    else
        visibleWindows.removeAllInstancesOf(&window);
    // Reported as neither added nor removed, with the visibility read at the moment of the call.
    tell(window, false, false);
}

void MenuWindowHandler::componentBeingDeleted(juce::Component& window)
{
    // Listeners hear of the deletion before the set and the visible list forget the window, so
    // they can still find it in either.
    tell(window, false, true);
    AutoCleanComponentSet<juce::Component>::componentBeingDeleted(window);
    visibleWindows.removeAllInstancesOf(&window);
}

void MenuWindowHandler::tell(juce::Component& window, bool added, bool removed)
{
    const bool visible = window.isVisible();
    notify([&](MenuWindowListener& listener)
           { listener.menuWindowChanged(window, added, removed, visible); });
}
