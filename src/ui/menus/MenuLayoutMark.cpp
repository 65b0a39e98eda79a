#include "ui/menus/MenuLayoutMark.h"

#include "shell/ServiceProvider.h"

MenuLayoutMark::MenuLayoutMark(ServiceProvider& provider) : ServiceProviderCarrier(&provider)
{
    provider.fillServiceDelayed<Service>(editor, ServiceDomain::ui, "AudioEditorBase");
}
