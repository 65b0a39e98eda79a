#pragma once

#include "audio/ProductInstance.h"
#include "instance/ProductFactoryBase.h"
#include "ui/style/StylesBase.h"

#include <memory>

// A real plugin instance whose UI domain is filled as when the editor opens; the tests register their
// own style sheet.
class UiDomainInstance
{
public:
    UiDomainInstance() { open(); }

    ServiceProvider& services() const { return instance.services(); }
    ProductFactoryBase& factory() const
    {
        return services().getService<ProductFactoryBase>(ServiceDomain::shared);
    }
    void open() const { factory().initToolkitUiDomain(); }
    void close() const { factory().closeUiDomain(); }

    // Registers the sheet as the UI domain's "StylesBase"; the domain owns it.
    template <class Sheet>
    Sheet& registerSheet(std::unique_ptr<Sheet> sheet) const
    {
        auto& registered = *sheet;
        services().registerService(ServiceDomain::ui, StylesBase::interfaceName(), std::move(sheet));
        return registered;
    }

    ProductInstance instance;
};
