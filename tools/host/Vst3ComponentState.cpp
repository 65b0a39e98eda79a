/*
 * Reaches a hosted VST3's IComponent through JUCE's extensions visitor and saves or restores its
 * state with VST3 memory streams; asHostState wraps component state in the XML form JUCE's hosting
 * restores from.
 */
#include "Vst3ComponentState.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

namespace
{
// Only a VST3 instance calls visitVST3Client, so for other formats component stays null and save
// and restore fail.
struct ComponentFinder final : juce::ExtensionsVisitor
{
    void visitVST3Client(VST3Client const& client) override { component = client.getIComponentPtr(); }

    Steinberg::Vst::IComponent* component = nullptr;
};

Steinberg::Vst::IComponent* componentOf(juce::AudioPluginInstance& plugin)
{
    ComponentFinder finder;
    plugin.getExtensions(finder);
    return finder.component;
}
} // namespace

juce::MemoryBlock Vst3ComponentState::save(juce::AudioPluginInstance& plugin)
{
    auto* component = componentOf(plugin);
    Steinberg::MemoryStream stream;
    if (component == nullptr || component->getState(&stream) != Steinberg::kResultOk)
        return {};
    // Copies the stream's bytes, so the block outlives the stream.
    return {stream.getData(), static_cast<size_t>(stream.getSize())};
}

bool Vst3ComponentState::restore(juce::AudioPluginInstance& plugin, juce::MemoryBlock const& componentState)
{
    auto* component = componentOf(plugin);
    // Read in place, as a host hands its own copy: the stream only reads.
    Steinberg::MemoryStream stream(const_cast<void*>(componentState.getData()),
                                   static_cast<Steinberg::TSize>(componentState.getSize()));
    return component != nullptr && component->setState(&stream) == Steinberg::kResultOk;
}

juce::MemoryBlock Vst3ComponentState::asHostState(juce::MemoryBlock const& componentState)
{
    // The same IComponent base64 layout that ProductChunk reads and edits.
    juce::XmlElement state("VST3PluginState");
    state.createNewChildElement("IComponent")->addTextElement(componentState.toBase64Encoding());
    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary(state, hostState);
    return hostState;
}
