#pragma once

#include "services/PreferenceKey.h"

// A preference that belongs to one product version: another version starts with it absent.
class PreferenceKeyWithVersion : public PreferenceKey
{
public:
    explicit PreferenceKeyWithVersion(const juce::String& name,
                                      const juce::String& productVersion = JucePlugin_VersionString);
};
