#pragma once

#include "shell/AbstractBroadcaster.h"
#include "ui/menus/MenuWindowListener.h"
#include "ui/services/AutoCleanComponentSet.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The popup-menu windows that exist, and those of them that are visible; tells its listeners of every
// change. Forgets a window when it is deleted.
class MenuWindowHandler : public AutoCleanComponentSet<juce::Component>,
                          public AbstractBroadcaster<MenuWindowListener>
{
public:
    MenuWindowHandler() = default;
    ~MenuWindowHandler() override;

    void add(juce::Component* window) override;

    int getNumWindows() const { return AutoCleanComponentSet<juce::Component>::size(); }
    const juce::Array<juce::Component*>& getVisibleWindows() const { return visibleWindows; }

    void componentVisibilityChanged(juce::Component& window) override;
    void componentBeingDeleted(juce::Component& window) override;

private:
    void tell(juce::Component& window, bool added, bool removed);

    juce::Array<juce::Component*> visibleWindows;

    JUCE_DECLARE_NON_COPYABLE(MenuWindowHandler)
};
