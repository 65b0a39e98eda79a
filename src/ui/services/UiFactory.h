#pragma once

#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

// The product's hook for the UI resources it shares (fonts, drawings, menu colours); the editor's deferred
// start runs it once per opening. The toolkit's own factory has nothing to build.
class UiFactory : public ServiceProviderCarrier, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(UiFactory)

    explicit UiFactory(ServiceProvider* services) : ServiceProviderCarrier(services) {}

    virtual void createUiResources() {}
};
