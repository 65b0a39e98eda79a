#pragma once

#include "services/PreferenceStore.h"

#include <map>
#include <mutex>
#include <utility>

// Preferences held in memory only, for tests and tools that must leave the user's file alone.
class MemoryPreferenceStore : public PreferenceStore
{
public:
    juce::String read(const juce::String& applicationId, const juce::String& name) override;
    juce::Result write(const juce::String& applicationId, const juce::String& name,
                       const juce::String& value) override;
    juce::File getFile(const juce::String&) const override { return {}; }

private:
    std::mutex mutex;
    std::map<std::pair<juce::String, juce::String>, juce::String> values;
};
