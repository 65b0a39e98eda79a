#pragma once

#include "document/PluginStateLoader.h"

class PluginStateLoaderContext;

// Format 3: "#zipFile#", a zero byte, then a zip archive whose entry "data" holds another document.
class ZipFileLoader final : public PluginStateLoader
{
public:
    explicit ZipFileLoader(PluginStateLoaderContext& contextToUse) : context(contextToUse) {}

    bool canLoad(Request const& request) const override;
    Result load(Request const& request) override;

private:
    PluginStateLoaderContext& context;
};
