#pragma once

#include "shell/AbstractBroadcaster.h"
#include "ui/menus/MenuWindowListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The popup-menu windows that exist, and those of them that are visible; tells its listeners of every
// change. Forgets a window when it is deleted.
class MenuWindowHandler : public AbstractBroadcaster<MenuWindowListener>, private juce::ComponentListener
{
public:
    MenuWindowHandler() = default;
    ~MenuWindowHandler() override;

    void add(juce::Component& window);

    bool contains(juce::Component* window) const { return windows.contains(window); }
    const juce::Array<juce::Component*>& getWindows() const { return windows; }
    const juce::Array<juce::Component*>& getVisibleWindows() const { return visibleWindows; }

private:
    void componentVisibilityChanged(juce::Component& window) override;
    void componentBeingDeleted(juce::Component& window) override;
    void tell(juce::Component& window, bool added, bool removed);

    juce::Array<juce::Component*> windows;
    juce::Array<juce::Component*> visibleWindows;

    JUCE_DECLARE_NON_COPYABLE(MenuWindowHandler)
};
