#include "ui/menus/CallbackPopupMenu.h"

#include "shell/ServiceProvider.h"
#include "ui/menus/PopupCloseClickAbsorber.h"

CallbackPopupMenu::CallbackPopupMenu(ServiceProvider& serviceProvider, juce::LookAndFeel& menuLookAndFeel)
    : ServiceProviderCarrier(&serviceProvider), builder(serviceProvider, *this)
{
    setLookAndFeel(&menuLookAndFeel);
}

CallbackPopupMenu::~CallbackPopupMenu() = default;

void CallbackPopupMenu::addItem(Callback callback, const juce::String& text, bool isEnabled, bool isTicked,
                                const MenuItemSetup& setup)
{
    if (!callback)
    {
        jassertfalse;
        return;
    }
    callbacks->push_back(std::move(callback));
    builder.addItem(text, static_cast<int>(callbacks->size()), setup, isEnabled, isTicked);
}

void CallbackPopupMenu::showMenuAsync(const juce::PopupMenu::Options& options, Callback menuClosed,
                                      Callback afterClose)
{
    auto* target = options.getTargetComponent();
    jassert(target != nullptr);
    // JUCE opens no window for a menu without rows and never calls back: the absorber would stay.
    if (getNumItems() == 0 || target == nullptr)
        return;

    // Every editor registers one; without it the closing click would reach the control beneath.
    auto* absorber = getServiceProvider()->findService<PopupCloseClickAbsorber>(ServiceDomain::ui);
    jassert(absorber != nullptr);
    if (absorber != nullptr)
        absorber->openFor(*target, std::move(menuClosed), std::move(afterClose));

    juce::PopupMenu::showMenuAsync(
        options,
        [shared = callbacks, safeTarget = juce::Component::SafePointer<juce::Component>(target)](int result)
        {
            // Items added to the menu by other means, or in sub-menus, carry ids of their own.
            if (safeTarget == nullptr || result < 1 || result > static_cast<int>(shared->size()))
                return;
            auto callback = (*shared)[static_cast<size_t>(result - 1)];
            callback();
        });
}
