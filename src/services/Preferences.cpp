#include "services/Preferences.h"

#include "services/PreferenceStore.h"

juce::String readPreference(const juce::String& applicationId, const PreferenceKey& key)
{
    return PreferenceStore::getCurrent()->read(applicationId, key.getStoredName());
}

juce::Result writePreference(const juce::String& applicationId, const PreferenceKey& key,
                             const juce::String& value)
{
    return PreferenceStore::getCurrent()->write(applicationId, key.getStoredName(), value);
}
