#pragma once

#include "shell/EventResponder.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

// The editor's dialog service ("Dialogs"), on the UI domain's event dispatcher. Built with the UI domain;
// its subscriptions and its dialog layer come when the main screen attaches it.
class Dialogs : public ServiceProviderCarrier, public Service, private EventResponder
{
public:
    TOVREL_SERVICE_INTERFACE(Dialogs)

    // "AbstractEventDispatcher" must be registered in the UI domain.
    explicit Dialogs(ServiceProvider& services);
    ~Dialogs() override;
};
