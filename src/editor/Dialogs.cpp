#include "editor/Dialogs.h"

#include "shell/ServiceProvider.h"

Dialogs::Dialogs(ServiceProvider& services)
    : ServiceProviderCarrier(&services), EventResponder(services, ServiceDomain::ui)
{
}

Dialogs::~Dialogs() = default;
