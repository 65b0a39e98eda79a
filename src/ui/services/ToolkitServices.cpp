#include "ui/services/ToolkitServices.h"

#include "shell/ServiceProvider.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/style/StylesCache.h"

void registerToolkitServices(ServiceProvider& provider)
{
    provider.addService(ServiceDomain::ui, std::make_unique<MainMenuBuilder>());
    provider.addService(ServiceDomain::ui, std::make_unique<HxLookAndFeel>());
    provider.addService(ServiceDomain::ui, std::make_unique<StylesCache>(provider));
}
