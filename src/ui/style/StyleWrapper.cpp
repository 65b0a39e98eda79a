/*
 * Runs a wrapper's stored resolver against a styles cache, found through the provider or given
 * directly.
 */
#include "ui/style/StyleWrapper.h"

#include "shell/ServiceProvider.h"

AttributeListSet const& StyleWrapper::resolve(ServiceProvider const& provider) const
{
    // Checked before the lookup, so a default wrapper needs no UI domain.
    if (!resolver)
        return StylesCache::emptySet();
    auto* cache = provider.findService<StylesCache>(ServiceDomain::ui);
    if (cache == nullptr)
    {
        // Styles are applied only while the editor's UI domain exists.
        jassertfalse;
        return StylesCache::emptySet();
    }
    return resolver(*cache);
}

AttributeListSet const& StyleWrapper::resolve(StylesCache& cache) const
{
    return resolver ? resolver(cache) : StylesCache::emptySet();
}
