#pragma once

#include "shell/Event.h"
#include "shell/Service.h"

class EventResponder;

// Delivers events to the responders subscribed to their id.
class AbstractEventDispatcher : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(AbstractEventDispatcher)

    // Subscribing twice to one id keeps one subscription.
    virtual void addResponder(EventResponder& responder, EventId id) = 0;
    // Unsubscribes from every id.
    virtual void removeResponder(EventResponder& responder) = 0;
};
