/*
 * Reference-counted bridge between a popup menu's window and its owner: `watch` attaches to a
 * window and runs the open callback, and the window's deletion detaches and runs the close
 * callback.
 */
#include "ui/menus/MenuCloseListener.h"

MenuCloseListener::MenuCloseListener(Callback onOpen, Callback onClose)
    : openCallback(std::move(onOpen)), closeCallback(std::move(onClose))
{
}

MenuCloseListener::~MenuCloseListener()
{
    stopWatching();
}

void MenuCloseListener::watch(juce::Component& newWindow)
{
    stopWatching();
    // Holds a count while the open callback runs, so the listener survives even if that callback
    // drops the last outside reference.
    const Ptr keepAlive(this);
    window = &newWindow;
    window->addComponentListener(this);
    if (openCallback)
        openCallback();
}

void MenuCloseListener::componentBeingDeleted(juce::Component& component)
{
    juce::ignoreUnused(component);
    // The callback usually lets go of the property that holds us.
    const Ptr keepAlive(this);
    // Detaches before calling back, so a callback that calls `watch` again starts from a clean
    // state.
    stopWatching();
    if (closeCallback)
        closeCallback();
}

void MenuCloseListener::stopWatching()
{
    if (window != nullptr)
        window->removeComponentListener(this);
    // Cleared so that the destructor's own `stopWatching` call does nothing once the window is
    // gone.
    window = nullptr;
}
