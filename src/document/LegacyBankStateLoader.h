#pragma once

#include "document/PluginStateLoader.h"

class AbstractDocumentConverterWrapper;
class PluginStateTransmitter;
class ServiceProvider;

// Recognises the product's legacy program records by their version word and refuses them: no stored
// version of the document class leads from a legacy record.
class LegacyBankStateLoader final : public PluginStateLoader
{
public:
    static constexpr char const* differentPluginVersion =
        "Document of different plugin version not supported.";
    static constexpr char const* legacyNotSupported = "Legacy document not supported.";

    // Asks the registry for the "PluginStateTransmitter" of domain 0, which is the document service that
    // holds this loader once it is registered.
    LegacyBankStateLoader(ServiceProvider& services, AbstractDocumentConverterWrapper const& converter);

    bool canLoad(Request const& request) const override;
    Result load(Request const& request) override;

    AbstractDocumentConverterWrapper const& getDocumentConverter() const { return documentConverter; }
    // Null until the document service is registered.
    PluginStateTransmitter* getTransmitter() const { return transmitter; }

private:
    PluginStateTransmitter* transmitter = nullptr;
    AbstractDocumentConverterWrapper const& documentConverter;
};
