#pragma once

#include "document/PluginStateLoader.h"

class PluginStateLoaderContext;

// Format 0: the document class's type name and a zero byte, then the rest of a binary value tree.
class BinaryLoader final : public PluginStateLoader
{
public:
    explicit BinaryLoader(PluginStateLoaderContext& contextToUse) : context(contextToUse) {}

    bool canLoad(Request const& request) const override;
    Result load(Request const& request) override;

private:
    PluginStateLoaderContext& context;
};
