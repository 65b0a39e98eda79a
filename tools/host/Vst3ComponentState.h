#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The state of a hosted VST3's component, taken and given as hosts that save and restore on threads of their
// own do: straight through the plugin's component, without the message-thread lock JUCE's hosting holds.
struct Vst3ComponentState
{
    // Empty when the component gave nothing. Any thread.
    static juce::MemoryBlock save(juce::AudioPluginInstance& plugin);
    // Hands the state straight to the plugin's component, as raw host calls do; false when it is refused.
    // Any thread.
    static bool restore(juce::AudioPluginInstance& plugin, juce::MemoryBlock const& componentState);
    // The host state JUCE's VST3 hosting restores from, holding the component's state.
    static juce::MemoryBlock asHostState(juce::MemoryBlock const& componentState);
};
