#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Tells the owner of a popup menu when the menu's window was prepared and when it is gone. The menu's
// target component carries it as a property; the look-and-feel hands it the window.
class MenuCloseListener : public juce::ReferenceCountedObject, private juce::ComponentListener
{
public:
    using Callback = std::function<void()>;

    MenuCloseListener(Callback onOpen, Callback onClose);
    ~MenuCloseListener() override;

    // Stops watching an earlier window, takes this one, runs the open callback and watches it.
    void watch(juce::Component& window);

    juce::Component* getWatchedWindow() const { return window; }

    using Ptr = juce::ReferenceCountedObjectPtr<MenuCloseListener>;

private:
    void componentBeingDeleted(juce::Component& component) override;
    void stopWatching();

    juce::Component* window = nullptr;
    Callback openCallback;
    Callback closeCallback;
};
