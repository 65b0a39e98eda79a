#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Per-user preference texts, grouped by application id. Stands in for the system's preference
// domain; the process uses one store at a time, which tests may swap for a private one.
class PreferenceStore
{
public:
    virtual ~PreferenceStore() = default;

    // The stored text, or an empty text when nothing is stored under the name.
    virtual juce::String read(const juce::String& applicationId, const juce::String& name) = 0;

    // Stores the text and makes it durable before returning; a failure is returned, never dropped.
    virtual juce::Result write(const juce::String& applicationId, const juce::String& name,
                               const juce::String& value) = 0;

    // The file that holds the application's preferences; none for a store that keeps no file.
    virtual juce::File getFile(const juce::String& applicationId) const = 0;

    static std::shared_ptr<PreferenceStore> getCurrent();

    // Makes the given store the process's store and returns the one it replaces.
    static std::shared_ptr<PreferenceStore> exchangeCurrent(std::shared_ptr<PreferenceStore> store);
};
