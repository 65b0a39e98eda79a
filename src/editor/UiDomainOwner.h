#pragma once

#include "shell/ProductIdentity.h"
#include "shell/Service.h"

class PluginStateFactory;

// What the editor needs of the product factory, which implements it and registers itself instance-wide: the
// product's identity and documents, and the UI domain it filled for the editor.
class UiDomainOwner
{
public:
    TOVREL_SERVICE_INTERFACE(ProductFactoryBase)

    virtual ~UiDomainOwner() = default;

    virtual ProductIdentity const& getIdentity() const = 0;
    virtual PluginStateFactory& getStateFactory() = 0;
    // Tears the UI domain down when the editor closes, from its last service to its first.
    virtual void closeUiDomain() = 0;
};
