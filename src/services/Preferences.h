#pragma once

#include "services/PreferenceKey.h"
#include "shell/Service.h"
#include "shell/ServiceProviderCarrier.h"

// Reads one preference of the current user; an empty text when none is stored.
juce::String readPreference(const juce::String& applicationId, const PreferenceKey& key);

// Stores one preference of the current user and writes it through at once. A failure to store it
// comes back as a failed result with a text for the user.
juce::Result writePreference(const juce::String& applicationId, const PreferenceKey& key,
                             const juce::String& value);

// The instance's access to the user's preferences: the application id they are stored under, the
// product's bundle identifier.
class Preferences : public ServiceProviderCarrier, public Service
{
public:
    TOVREL_SERVICE_INTERFACE(Preferences)

    Preferences(ServiceProvider* serviceProvider, const juce::String& bundleIdentifier);

    const juce::String& getApplicationId() const noexcept { return applicationId; }

    juce::String read(const PreferenceKey& key) const;
    juce::Result write(const PreferenceKey& key, const juce::String& value) const;

private:
    const juce::String applicationId;
};
