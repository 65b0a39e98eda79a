/*
 * Listens for mouse enter and exit on a component and on all of its descendants. When the pointer
 * enters, it posts its tip as a text event, and when the pointer leaves, it posts an empty text.
 * It stays silent when the tip is empty or when an inner tip-client holder claims the event.
 */
#include "ui/elements/TipClient.h"

#include "shell/EventFactory.h"
#include "shell/ServiceProvider.h"
#include "shell/StringEvent.h"
#include "ui/elements/TipClientHolder.h"

TipClient::TipClient(ServiceProvider const& services, juce::Component& listenedTo)
    : serviceProvider(services), eventFactory(serviceProvider.getService<EventFactory>(ServiceDomain::ui)),
      component(&listenedTo)
{
    // Registering with children included makes the events of every descendant arrive here, and
    // speaksFor then filters them.
    listenedTo.addMouseListener(this, true);
}

TipClient::~TipClient()
{
    // The component may be deleted first; the SafePointer then reads null and there is nothing to
    // unregister.
    if (component != nullptr)
        component->removeMouseListener(this);
}

void TipClient::mouseEnter(juce::MouseEvent const& event)
{
    if (speaksFor(event))
        post(tip);
}

void TipClient::mouseExit(juce::MouseEvent const& event)
{
    if (speaksFor(event))
        post({});
}

// Not with an empty tip, and not when a component between the event's origin and ours has its own client.
bool TipClient::speaksFor(juce::MouseEvent const& event) const
{
    if (tip.isEmpty())
        return false;
    for (auto* c = event.originalComponent; c != nullptr && c != component.getComponent();
         c = c->getParentComponent())
        if (auto* holder = dynamic_cast<TipClientHolder*>(c);
            holder != nullptr && holder->getTipClient() != nullptr)
            return false;
    return true;
}

void TipClient::post(juce::String const& text) const
{
    eventFactory.post(StringEvent(tipEventId, text));
}
