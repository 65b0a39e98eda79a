#pragma once

#include "services/PreferenceKey.h"

// Reads one preference of the current user; an empty text when none is stored.
juce::String readPreference(const juce::String& applicationId, const PreferenceKey& key);

// Stores one preference of the current user and writes it through at once.
juce::Result writePreference(const juce::String& applicationId, const PreferenceKey& key,
                             const juce::String& value);
