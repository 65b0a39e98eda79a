#pragma once

#include <juce_core/juce_core.h>

// Names one user preference. Keys are static objects created at load and shared by all instances.
class PreferenceKey
{
public:
    explicit PreferenceKey(const juce::String& storedNameToUse);
    virtual ~PreferenceKey() = default;

    PreferenceKey(const PreferenceKey&) = delete;
    PreferenceKey& operator=(const PreferenceKey&) = delete;

    const juce::String& getStoredName() const noexcept { return storedName; }

private:
    const juce::String storedName;
};
