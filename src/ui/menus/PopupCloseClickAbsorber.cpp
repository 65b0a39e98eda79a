/*
 * Shows an always-on-top cover over its parent while a popup menu is open and hides it once the
 * closing click is over. `openFor` takes a target and hangs a `MenuCloseListener` on it as a
 * component property: the listener's open callback sets `menuOpen`, and its close callback closes
 * the cover unless a click is armed. The mouse handlers arm on a press and close on the release or
 * exit, and `internClose` releases the target at once but hides one message-loop turn later, then
 * runs `afterClose`. `releaseTarget` undoes everything `openFor` attached.
 */
#include "ui/menus/PopupCloseClickAbsorber.h"

#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipClientHolder.h"
#include "ui/menus/HxLookAndFeel.h"

namespace
{
TipClient* tipClientOf(juce::Component& component)
{
    auto* holder = dynamic_cast<TipClientHolder*>(&component);
    return holder != nullptr ? holder->getTipClient() : nullptr;
}

void postTip(TipClient& client, const juce::String& text)
{
    client.getEventFactory().post(StringEvent(TipClient::tipEventId, text));
}
} // namespace

PopupCloseClickAbsorber::PopupCloseClickAbsorber(ServiceProvider& serviceProvider)
    : ServiceProviderCarrier(&serviceProvider)
{
    // Hidden until `openFor`, and kept above its siblings so it catches clicks over the whole
    // editor.
    setAlwaysOnTop(true);
    setVisible(false);
}

PopupCloseClickAbsorber::~PopupCloseClickAbsorber()
{
    releaseTarget();
}

void PopupCloseClickAbsorber::openFor(juce::Component& newTarget, Callback menuClosed, Callback onAfterClose)
{
    // Gives back any earlier target and clears both flags, so state from an earlier menu never
    // carries over.
    releaseTarget();
    menuOpen = false;
    clickArmed = false;
    afterClose = std::move(onAfterClose);
    target = &newTarget;

    if (auto* parent = getParentComponent())
        setBounds(parent->getLocalBounds());
    toFront(false);
    setVisible(true);

    // The status line keeps the target's tip while the menu covers it.
    if (auto* client = tipClientOf(newTarget))
    {
        // Removing the tip client as a mouse listener stops mouse movement from replacing the
        // posted tip while the menu is up.
        newTarget.removeMouseListener(client);
        postTip(*client, client->getTip());
    }

    // Both callbacks may run after the absorber is deleted, so they reach it only through this
    // pointer.
    const juce::Component::SafePointer<PopupCloseClickAbsorber> self(this);
    auto listener = juce::ReferenceCountedObjectPtr<MenuCloseListener>(new MenuCloseListener(
        [self]
        {
            if (self != nullptr)
                self->menuOpen = true;
        },
        [self, menuClosed = std::move(menuClosed)]
        {
            if (self == nullptr)
                return;
            if (menuClosed)
                menuClosed();
            // Checked again because `menuClosed` may have deleted the absorber. When a click is
            // armed, closing waits for `mouseUp` or `mouseExit`.
            if (self != nullptr && !self->clickArmed)
                self->internClose();
        }));
    listenerProperty =
        getServiceProvider()->getService<HxLookAndFeel>(ServiceDomain::ui).getResources().menuCloseListenerId;
    // The property's var keeps a reference to the listener, so it lives as long as the property
    // does after the local pointer goes away.
    target->getProperties().set(listenerProperty, listener.get());
    target->addComponentListener(this);
}

void PopupCloseClickAbsorber::mouseDown(const juce::MouseEvent&)
{
    // A press while no menu of ours has opened (a menu shown inside a component, one that never opened)
    // must not leave the editor covered.
    if (menuOpen)
        clickArmed = true;
    else
        internClose();
}

void PopupCloseClickAbsorber::mouseUp(const juce::MouseEvent&)
{
    // Closes only after an armed press, so the release of the click that closed the menu lands on
    // the cover, not on a control.
    if (clickArmed)
        internClose();
}

void PopupCloseClickAbsorber::mouseExit(const juce::MouseEvent&)
{
    if (clickArmed)
        internClose();
}

void PopupCloseClickAbsorber::componentBeingDeleted(juce::Component& component)
{
    if (&component == target)
        releaseTarget();
}

void PopupCloseClickAbsorber::internClose()
{
    releaseTarget();
    clickArmed = false;
    // Hiding waits a turn so the mouse events still in the current dispatch land on the cover.
    // `afterClose` is taken out by exchange, so it runs at most once.
    juce::MessageManager::callAsync(
        [self = juce::Component::SafePointer<PopupCloseClickAbsorber>(this)]
        {
            if (self == nullptr)
                return;
            // Zero bounds mean the hidden cover takes no space in its parent.
            self->setBounds({});
            self->setVisible(false);
            if (auto callback = std::exchange(self->afterClose, {}))
                callback();
        });
}

void PopupCloseClickAbsorber::releaseTarget()
{
    if (target == nullptr)
        return;
    auto* released = std::exchange(target, nullptr);
    if (auto* client = tipClientOf(*released))
    {
        postTip(*client, {});
        // Restores the tip client on the target and its children, the reverse of `openFor`.
        released->addMouseListener(client, true);
    }
    released->removeComponentListener(this);
    // The property owns the menu-close listener: its callbacks can no longer run.
    released->getProperties().set(listenerProperty, juce::var());
}
