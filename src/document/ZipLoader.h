#pragma once

#include "document/PluginStateLoader.h"

class PluginStateLoaderContext;

// Format 1: "#zip#", a zero byte, then one zlib stream holding another document.
class ZipLoader final : public PluginStateLoader
{
public:
    explicit ZipLoader(PluginStateLoaderContext& contextToUse) : context(contextToUse) {}

    bool canLoad(Request const& request) const override;
    Result load(Request const& request) override;

private:
    PluginStateLoaderContext& context;
};
