/*
 * Asks the provider to fill `editor` later, once "AudioEditorBase" appears in the UI domain.
 */
#include "ui/menus/MenuLayoutMark.h"

#include "shell/ServiceProvider.h"

MenuLayoutMark::MenuLayoutMark(ServiceProvider& serviceProvider) : ServiceProviderCarrier(&serviceProvider)
{
    serviceProvider.fillServiceDelayed<Service>(editor, ServiceDomain::ui, "AudioEditorBase");
}
