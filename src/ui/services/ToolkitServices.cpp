#include "ui/services/ToolkitServices.h"

#include "shell/ServiceProvider.h"
<<<<<<< HEAD
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"
=======
#include "ui/controls/HxMouse.h"
#include "ui/elements/UiCache.h"
>>>>>>> i23
#include "ui/style/StylesCache.h"

void registerToolkitServices(ServiceProvider& provider)
{
<<<<<<< HEAD
    provider.addService(ServiceDomain::ui, std::make_unique<MainMenuBuilder>());
    provider.addService(ServiceDomain::ui, std::make_unique<HxLookAndFeel>());
=======
    provider.addService(ServiceDomain::ui, std::make_unique<HxMouse>());
    provider.addService(ServiceDomain::ui, std::make_unique<UiCache>());
>>>>>>> i23
    provider.addService(ServiceDomain::ui, std::make_unique<StylesCache>(provider));
}
