/*
 * Holds the sheet and the per-signature subcaches that resolve uses; the sheet pointer stays null
 * until the UI domain registers it.
 */
#include "ui/style/StylesCache.h"

#include "shell/ServiceProvider.h"

StylesCache::StylesCache(ServiceProvider& provider)
{
    provider.fillServiceDelayed(styles, ServiceDomain::ui);
}

AttributeListSet const& StylesCache::emptySet()
{
    static AttributeListSet const empty;
    return empty;
}

StylesSubcacheBase& StylesCache::findOrAddSubcache(void const* key,
                                                   std::shared_ptr<StylesSubcacheBase> subcache)
{
    // try_emplace keeps an existing subcache and drops the given one.
    return *subcaches.try_emplace(key, std::move(subcache)).first->second;
}

StylesSubcacheBase* StylesCache::findSubcache(void const* key) const
{
    auto const found = subcaches.find(key);
    return found != subcaches.end() ? found->second.get() : nullptr;
}
