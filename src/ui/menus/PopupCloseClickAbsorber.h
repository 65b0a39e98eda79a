#pragma once

#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Covers the editor while a popup menu is open, so the click that closes the menu reaches no control
// beneath: a press on it while the menu is open is swallowed with its release, and only then does it step
// aside. Tells the menu's owner when the menu window is gone and, one message-loop turn after stepping
// aside, that it is done. While the menu is open the status line keeps the tip of the menu's target.
// One per editor window, a child of the main screen that its owner registers as an external service.
class PopupCloseClickAbsorber : public ServiceProviderCarrier,
                                public juce::Component,
                                private juce::ComponentListener,
                                public Service
{
public:
    TOVREL_SERVICE_INTERFACE(PopupCloseClickAbsorber)

    using Callback = std::function<void()>;

    explicit PopupCloseClickAbsorber(ServiceProvider& serviceProvider);
    ~PopupCloseClickAbsorber() override;

    // Called just before a menu targeted at `target` is shown. A target still held is given back first.
    void openFor(juce::Component& target, Callback menuClosed, Callback afterClose);

    juce::Component* getTarget() const { return target; }
    bool isMenuOpen() const { return menuOpen; }
    bool isClickArmed() const { return clickArmed; }

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;

private:
    void componentBeingDeleted(juce::Component& component) override;
    void internClose();
    void releaseTarget();
    juce::Component* target = nullptr;
    juce::Identifier listenerProperty;
    bool menuOpen = false;
    bool clickArmed = false;
    Callback afterClose;
};
