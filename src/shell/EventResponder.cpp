/*
 * Binds a responder to one dispatcher for life and subscribes it there; it is removed from all its
 * ids on destruction or on leaveDispatcher.
 */
#include "shell/EventResponder.h"

#include "shell/AbstractEventDispatcher.h"
#include "shell/ServiceProvider.h"

#include <utility>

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

void EventResponder::leaveDispatcher()
{
    // The pointer is exchanged to null first, so the destructor later finds no dispatcher and does
    // not remove the responder twice.
    if (auto* left = std::exchange(dispatcher, nullptr))
        left->removeResponder(*this);
}

// The default ignores every event.
void EventResponder::handleEvent(const Event&) {}

void EventResponder::subscribe(EventId id)
{
    if (dispatcher != nullptr)
        dispatcher->addResponder(*this, id);
}
