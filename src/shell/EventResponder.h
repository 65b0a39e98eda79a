#pragma once

#include "shell/Event.h"
#include "shell/ServiceDomain.h"

class AbstractEventDispatcher;
class ServiceProvider;

// Receives the events of the ids it is subscribed to at its dispatcher; unsubscribes when it dies.
class EventResponder
{
public:
    // Binds to the "AbstractEventDispatcher" registered in that domain.
    EventResponder(ServiceProvider& provider, ServiceDomain domain);
    explicit EventResponder(AbstractEventDispatcher& eventDispatcher) noexcept;
    virtual ~EventResponder();

    virtual void handleEvent(const Event& event);

    void subscribe(EventId id);
    AbstractEventDispatcher* getDispatcher() const noexcept { return dispatcher; }

protected:
    // For a responder that outlives its dispatcher: unsubscribes now and receives nothing afterwards.
    void leaveDispatcher();

private:
    friend class EventDispatcher;
    AbstractEventDispatcher* dispatcher;

    JUCE_DECLARE_NON_COPYABLE(EventResponder)
};
