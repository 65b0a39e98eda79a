/*
 * Owns the registry for one encoding or decoding, and on destruction clears a shared-domain entry
 * that still points at these settings.
 */
#include "state/ValueTreeTranscoderSettings.h"

ValueTreeTranscoderSettings::ValueTreeTranscoderSettings(std::shared_ptr<ServiceProvider> registryToUse)
    : registry(registryToUse != nullptr ? std::move(registryToUse) : std::make_shared<ServiceProvider>())
{
}

ValueTreeTranscoderSettings::~ValueTreeTranscoderSettings()
{
    auto* entry = registry->findOrCreateEntry(ServiceDomain::shared, interfaceName(), false);
    // Only an entry that still names this object is cleared.
    if (entry != nullptr && entry->service == this)
        entry->service = nullptr;
}
