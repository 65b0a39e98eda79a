/*
 * Asks the loaders in the given order and lets the first that accepts a request load it. The chain
 * holds plain pointers and deletes none of them, so the loaders must outlive it.
 */
#include "document/PluginStateLoaderChain.h"

PluginStateLoaderChain::PluginStateLoaderChain(std::vector<PluginStateLoader*> loadersInOrder)
    : loaders(std::move(loadersInOrder))
{
}

PluginStateLoader::Result
PluginStateLoaderChain::dispatchToMatchingLoader(PluginStateLoader::Request const& request) const
{
    for (auto* loader : loaders)
        if (loader->canLoad(request))
            return loader->load(request);
    // Reached only when no loader accepts the request, including when the chain is empty.
    return PluginStateLoader::Result::failure(noMatchingLoader);
}
