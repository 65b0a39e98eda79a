#pragma once

#include "document/DescribedStateModel.h"
#include "document/PluginStateMetaData.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

class FloatState;

// The root of a plugin document: its metadata, then the product's members in the subclass. Each
// plugin instance registers its two live documents under this name, one per state tree. Documents
// are made by the product factory or by cloning one, never by their descriptor.
class PluginStateBase : public DescribedStateModel<PluginStateBase, ComplexStateModel>,
                        public ServiceProviderCarrier,
                        public Service
{
public:
    TOVREL_SERVICE_INTERFACE(PluginStateBase)

    static constexpr char const* typeName = "PluginState";
    static constexpr char const* metaDataKey = "metaData";

    // services: the instance-wide registry of the product factory; it outlives the document.
    explicit PluginStateBase(ServiceProvider& services);

    // Also lists this member first in the descriptor of the document class X.
    template <class X>
    static void buildClassDescriptor(StateClassBuilder<X>& builder)
    {
        builder.template addMember<PluginStateMetaData>(metaDataKey, &X::metaData);
    }

    // The document's master volume, read by the processor for its output stage.
    virtual FloatState& getMainVolume() = 0;

    PluginStateMetaData metaData;
};
