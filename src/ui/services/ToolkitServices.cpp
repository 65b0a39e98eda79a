/*
 * Installs the embedded-font look-and-feel and then registers the toolkit's UI services in a fixed
 * order. Services whose constructors look up others are registered after the ones they need.
 */
#include "ui/services/ToolkitServices.h"

#include "shell/ServiceProvider.h"
#include "ui/controls/HxMouse.h"
#include "ui/elements/UiCache.h"
#include "ui/menus/HxLookAndFeel.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/services/BufferedImageHandler.h"
#include "ui/services/EmbeddedFontLookAndFeel.h"
#include "ui/services/OpenGlHandler.h"
#include "ui/services/StateControls.h"
#include "ui/services/TimerSlaves.h"
#include "ui/services/UiModifierState.h"
#include "ui/style/StylesCache.h"

void registerToolkitServices(ServiceProvider& provider,
                             std::function<void(ServiceProvider&)> const& registerDialogs)
{
    // Before the editor resolves its first font.
    EmbeddedFontLookAndFeel::install();

    // The order of the calls below is the domain's registration order.
    auto constexpr ui = ServiceDomain::ui;
    provider.addService(ui, std::make_unique<BufferedImageHandler>());
    // Must follow BufferedImageHandler, because its constructor fetches that service from this
    // domain.
    provider.addService(ui, std::make_unique<OpenGlHandler>(provider));
    // Its constructor fetches the message domain's TaskQueue and asks to be told about
    // "AudioEditorBase".
    provider.addService(ui, std::make_unique<UiModifierState>(provider));
    provider.addService(ui, std::make_unique<StateControls>(&provider));
    // An empty callback skips this step, so the dialog service is absent and MainMenuBuilder
    // follows StateControls directly.
    if (registerDialogs)
        registerDialogs(provider);
    provider.addService(ui, std::make_unique<MainMenuBuilder>());
    provider.addService(ui, std::make_unique<HxLookAndFeel>(provider));
    provider.addService(ui, std::make_unique<HxMouse>());
    provider.addService(ui, std::make_unique<UiCache>());
    // TimerSlave constructors look this service up, so timer slaves can only be built after this
    // line has run.
    provider.addService(ui, std::make_unique<TimerSlaves>(&provider));
    provider.addService(ui, std::make_unique<StylesCache>(provider));
}
