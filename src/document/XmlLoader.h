#pragma once

#include "document/PluginStateLoader.h"

class PluginStateLoaderContext;

// Format 2: XML whose root element, named after the document class and with at least one attribute,
// follows the declaration directly; at least 213 bytes.
class XmlLoader final : public PluginStateLoader
{
public:
    explicit XmlLoader(PluginStateLoaderContext& contextToUse) : context(contextToUse) {}

    bool canLoad(Request const& request) const override;
    Result load(Request const& request) override;

private:
    PluginStateLoaderContext& context;
};
