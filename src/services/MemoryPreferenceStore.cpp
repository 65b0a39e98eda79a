/*
 * Keeps preferences in a map keyed by the pair of application id and name, with every access under
 * one mutex so that threads do not overlap.
 */
#include "services/MemoryPreferenceStore.h"

juce::String MemoryPreferenceStore::read(const juce::String& applicationId, const juce::String& name)
{
    const std::scoped_lock lock(mutex);
    const auto found = values.find({applicationId, name});
    // A name never written reads as an empty text.
    return found != values.end() ? found->second : juce::String();
}

juce::Result MemoryPreferenceStore::write(const juce::String& applicationId, const juce::String& name,
                                          const juce::String& value)
{
    const std::scoped_lock lock(mutex);
    // Always succeeds; a second write replaces the first.
    values[{applicationId, name}] = value;
    return juce::Result::ok();
}
