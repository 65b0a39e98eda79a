#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The product's own state chunk: "#zip#", a zero byte and the zlib stream of the document's binary value
// tree; and where JUCE's VST3 host keeps it in its state (base64-encoded in XML, after the wrapper's data).
struct ProductChunk
{
    // An invalid tree when the chunk is no compressed document.
    static juce::ValueTree unpack(juce::MemoryBlock const& chunk);
    static juce::MemoryBlock pack(juce::ValueTree const& document);

    // Empty when the host state holds no component chunk.
    static juce::MemoryBlock ofVst3State(juce::MemoryBlock const& hostState);
    // The host state with the chunk in place of its component chunk; empty when it holds none.
    static juce::MemoryBlock intoVst3State(juce::MemoryBlock const& hostState,
                                           juce::MemoryBlock const& chunk);
    // The document of a hosted VST3 instance as its host saves it now.
    static juce::ValueTree documentOf(juce::AudioPluginInstance& plugin);
};
