#include "ui/services/ToolkitServices.h"

#include "shell/ServiceProvider.h"
#include "ui/style/StylesCache.h"

// In this order: "BufferedImageHandler", "OpenGlHandler", "UiModifierState", "StateControls", "Dialogs",
// "MainMenuBuilder", "HxLookAndFeel", "HxMouse", "UiCache", "TimerSlaves", "StylesCache"; each part of the
// toolkit adds its own at its place.
void registerToolkitServices(ServiceProvider& provider)
{
    provider.addService(ServiceDomain::ui, std::make_unique<StylesCache>(provider));
}
