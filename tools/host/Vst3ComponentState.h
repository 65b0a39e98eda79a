#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The state of a hosted VST3's component, taken as hosts that save on threads of their own take it:
// straight from the plugin's component, without the message-thread lock JUCE's hosting holds for a save.
struct Vst3ComponentState
{
    // Empty when the component gave nothing. Any thread.
    static juce::MemoryBlock save(juce::AudioPluginInstance& plugin);
    // Hands the state straight to the plugin's component, as raw host calls do; false when it is refused.
    // Message thread.
    static bool restore(juce::AudioPluginInstance& plugin, juce::MemoryBlock const& componentState);
    // The host state JUCE's VST3 hosting restores from, holding the component's state.
    static juce::MemoryBlock asHostState(juce::MemoryBlock const& componentState);
};
