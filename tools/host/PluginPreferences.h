#pragma once

#include <juce_core/juce_core.h>

// The hosted plugin's preferences file, as the plugin keeps it under the user's application-data folder
// (a property list named after its bundle id). Tools and tests write it in a temporary home before the
// plugin reads it.
class PluginPreferences
{
public:
    explicit PluginPreferences(juce::String bundleId = "com.morvane.Tovrel2");

    juce::File getFile() const;
    // Replaces the file with these values; false when it cannot be written.
    bool write(juce::StringPairArray const& values) const;

private:
    juce::String const bundleId;
};
