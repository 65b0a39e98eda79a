#pragma once

#include "document/PluginStateLoader.h"

class AbstractDocumentConverterWrapper;
class PluginStateLoaderContext;

// Recognises the product's legacy program records by their version word and refuses them: no stored
// version of the document class leads from a legacy record.
class LegacyBankStateLoader final : public PluginStateLoader
{
public:
    static constexpr char const* differentPluginVersion =
        "Document of different plugin version not supported.";
    static constexpr char const* legacyNotSupported = "Legacy document not supported.";

    LegacyBankStateLoader(PluginStateLoaderContext& contextToUse,
                          AbstractDocumentConverterWrapper const& converter)
        : context(contextToUse), documentConverter(converter)
    {
    }

    bool canLoad(Request const& request) const override;
    Result load(Request const& request) override;

    AbstractDocumentConverterWrapper const& getDocumentConverter() const { return documentConverter; }

private:
    PluginStateLoaderContext& context;
    AbstractDocumentConverterWrapper const& documentConverter;
};
