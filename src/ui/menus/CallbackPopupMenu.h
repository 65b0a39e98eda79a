#pragma once

#include "shell/ServiceProviderCarrier.h"
#include "ui/menus/MenuBuilder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

// A popup menu whose items carry their own callbacks. Usually a temporary of a click handler: the
// callbacks still run once the object is gone, as long as the menu's target component lives. Shown
// together with the close-click absorber.
class CallbackPopupMenu : public ServiceProviderCarrier, public juce::PopupMenu
{
public:
    using Callback = std::function<void()>;

    CallbackPopupMenu(ServiceProvider& serviceProvider, juce::LookAndFeel& menuLookAndFeel);
    ~CallbackPopupMenu() override;

    // Item ids count the callbacks: 1 for the first item, 2 for the second. An empty callback adds no row.
    void addItem(Callback callback, const juce::String& text, bool isEnabled = true, bool isTicked = false,
                 const MenuItemSetup& setup = {});

    // The last row of a section built by a caller: the bottom layout mark.
    void markLastItem() { builder.addBottomMark(); }

    // Opens the absorber for the options' target, then the menu. A menu without rows opens nothing.
    void showMenuAsync(const juce::PopupMenu::Options& options, Callback menuClosed = {},
                       Callback afterClose = {});

    MenuBuilder builder;

private:
    using CallbackList = std::vector<Callback>;

    std::shared_ptr<CallbackList> callbacks = std::make_shared<CallbackList>();
};
