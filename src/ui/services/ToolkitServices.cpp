#include "ui/services/ToolkitServices.h"

#include "shell/ServiceProvider.h"
#include "ui/style/StylesCache.h"

void registerToolkitServices(ServiceProvider& provider)
{
    provider.addService(ServiceDomain::ui, std::make_unique<StylesCache>(provider));
}
