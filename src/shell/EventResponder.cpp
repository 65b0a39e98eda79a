#include "shell/EventResponder.h"

#include "shell/AbstractEventDispatcher.h"
#include "shell/ServiceProvider.h"

EventResponder::EventResponder(ServiceProvider& provider, ServiceDomain domain)
    : dispatcher(provider.findService<AbstractEventDispatcher>(domain))
{
    // Responders of a domain must be built after its dispatcher; without one they receive nothing.
    jassert(dispatcher != nullptr);
}

EventResponder::EventResponder(AbstractEventDispatcher& eventDispatcher) noexcept
    : dispatcher(&eventDispatcher)
{
}

EventResponder::~EventResponder()
{
    if (dispatcher != nullptr)
        dispatcher->removeResponder(*this);
}

void EventResponder::handleEvent(const Event&) {}

void EventResponder::subscribe(EventId id)
{
    if (dispatcher != nullptr)
        dispatcher->addResponder(*this, id);
}
