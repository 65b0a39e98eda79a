#pragma once

#include "document/PluginStateLoader.h"

#include <vector>

// The document service's loaders in the order they are asked. The first that takes a request reads
// it, whatever its outcome; no later loader is asked.
class PluginStateLoaderChain
{
public:
    static constexpr char const* noMatchingLoader = "No matching Loader found.";

    explicit PluginStateLoaderChain(std::vector<PluginStateLoader*> loadersInOrder);

    PluginStateLoader::Result dispatchToMatchingLoader(PluginStateLoader::Request const& request) const;
    std::vector<PluginStateLoader*> const& getLoaders() const { return loaders; }

private:
    std::vector<PluginStateLoader*> loaders;
};
