#pragma once

#include "document/PluginStateLoader.h"

class PluginStateLoaderContext;

// A request without bytes gives a fresh default document.
class NullLoader final : public PluginStateLoader
{
public:
    explicit NullLoader(PluginStateLoaderContext& contextToUse) : context(contextToUse) {}

    bool canLoad(Request const& request) const override { return request.data == nullptr; }
    Result load(Request const& request) override;

private:
    PluginStateLoaderContext& context;
};
