/*
 * A request without bytes goes to the context, which makes the default document.
 */
#include "document/NullLoader.h"

#include "document/PluginStateLoaderContext.h"

PluginStateLoader::Result NullLoader::load(Request const& request)
{
    return context.createDefaultState(request);
}
