/*
 * Sends preference reads and writes to the process's current store under the key's stored name;
 * the free functions take the application id, and the Preferences service passes the one it was
 * built with.
 */
#include "services/Preferences.h"

#include "services/PreferenceStore.h"

juce::String readPreference(const juce::String& applicationId, const PreferenceKey& key)
{
    // The store is looked up on each call, so a store swapped in takes effect from the next call
    // on.
    return PreferenceStore::getCurrent()->read(applicationId, key.getStoredName());
}

juce::Result writePreference(const juce::String& applicationId, const PreferenceKey& key,
                             const juce::String& value)
{
    return PreferenceStore::getCurrent()->write(applicationId, key.getStoredName(), value);
}

Preferences::Preferences(ServiceProvider* serviceProvider, const juce::String& bundleIdentifier)
    : ServiceProviderCarrier(serviceProvider), applicationId(bundleIdentifier)
{
}

juce::String Preferences::read(const PreferenceKey& key) const
{
    return readPreference(applicationId, key);
}

juce::Result Preferences::write(const PreferenceKey& key, const juce::String& value) const
{
    // The store's result comes back unchanged, a failure included.
    return writePreference(applicationId, key, value);
}
